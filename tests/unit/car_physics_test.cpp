#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameValues.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "support/BoxRecorder.h"
#include "support/CarFixture.h"
#include "support/GameState.h"

namespace {

class CarPhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    BoxRecorder boxes;
};

struct LaunchRun {
    float wheelspinStart = -1, wheelspinEnd = -1; // seconds
    float time100 = -1;                           // seconds to 100 km/h
    std::vector<uint32_t> gears;                  // each gear as it is reached
    std::vector<float> rpmBeforeShift, rpmAfterShift;
    float topSpeed = 0;
    bool finite = true;
};

// Full throttle from standstill with the automatic gearbox for 40 seconds.
LaunchRun Launch(float dt) {
    LaunchRun run;
    CarFixture f;
    f.Place(0, -1500, 0);
    f.car.gas = true;
    run.gears.push_back(f.car.gear);
    const int frames = static_cast<int>(40.0f / dt);
    for (int i = 1; i <= frames; ++i) {
        const float before = f.car.rpm;
        const uint32_t gear = f.car.gear;
        f.Frame(dt);
        const float t = i * dt;
        if (f.car.wheelspin && run.wheelspinStart < 0) run.wheelspinStart = t;
        if (!f.car.wheelspin && run.wheelspinStart >= 0 && run.wheelspinEnd < 0) run.wheelspinEnd = t;
        if (f.car.speedKmh >= 100 && run.time100 < 0) run.time100 = t;
        if (f.car.gear != gear) {
            run.gears.push_back(f.car.gear);
            run.rpmBeforeShift.push_back(before);
            run.rpmAfterShift.push_back(f.car.rpm);
        }
        run.topSpeed = std::max(run.topSpeed, f.car.speed);
        run.finite = run.finite && IsFinite(f.car);
    }
    return run;
}

TEST_F(CarPhysicsTest, FullThrottleClimbsThroughTheGears) {
    const LaunchRun reference = Launch(1.0f / 60);
    for (float dt : {1.0f / 60, 1.0f / 120, 1.0f / 30}) {
        SCOPED_TRACE(dt);
        const LaunchRun run = Launch(dt);
        EXPECT_TRUE(run.finite);
        EXPECT_GE(run.wheelspinStart, 0.0f);
        EXPECT_LT(run.wheelspinStart, 1.0f);
        EXPECT_GT(run.wheelspinEnd, run.wheelspinStart);
        EXPECT_EQ(run.gears, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
        for (size_t i = 0; i < run.rpmBeforeShift.size(); ++i) {
            EXPECT_GT(run.rpmBeforeShift[i], 6.0f) << "shift " << i;
            EXPECT_NEAR(run.rpmAfterShift[i], 3.0f, 0.1f) << "shift " << i;
        }
        // Sixth gear's 250 km/h is reached and never passed.
        EXPECT_LE(run.topSpeed, 250.0f / 3.6f + 0.01f);
        EXPECT_GT(run.topSpeed, 0.99f * 250.0f / 3.6f);
        // The revs, not the frame rate, set the pace: a similar curve at every rate.
        EXPECT_GT(run.time100, 0.0f);
        EXPECT_NEAR(run.time100, reference.time100, 0.1f * reference.time100);
    }
}

TEST_F(CarPhysicsTest, EngineAtOrBelowSixThousandNeverShiftsUpButShiftsDown) {
    CarFixture f(6, 5.5f);
    f.Place(0, 0, 0);
    f.car.gas = true;
    for (int i = 0; i < 1800; ++i) f.Frame(1.0f / 60);
    EXPECT_EQ(f.car.gear, 1u);
    f.car.gear = 4;
    f.car.speed = 0.19f * f.desc.gearMax[4];
    f.Frame(1.0f / 60);
    EXPECT_EQ(f.car.gear, 3u);
}

TEST_F(CarPhysicsTest, SteeringCentresPerFrameAndTurnsSlowerAtSpeed) {
    struct Case {
        float speed;
        float steerBefore;
        bool left;
        float steerAfter;
    } cases[] = {
        {1.0f, 10.0f, false, 6.5f},
        {1.0f, 2.0f, false, 0.0f},
        {0.005f, 10.0f, false, 10.0f}, // at rest the wheels stay turned
        {0.0f, 0.0f, true, 150.0f / 60},
        {20.0f, 0.0f, true, 750.0f / 45 / 60},
    };
    for (const Case& c : cases) {
        CarFixture f;
        f.Place(0, 0, 0, false);
        f.car.speed = c.speed;
        f.car.steer = c.steerBefore;
        f.car.steerLeft = c.left;
        f.Frame(1.0f / 60);
        EXPECT_NEAR(f.car.steer, c.steerAfter, 1e-4f) << c.speed << " " << c.steerBefore;
    }
}

// The foot brake takes 0.15 m/s a frame, so it stops the car in the same number of
// frames at any frame rate.
TEST_F(CarPhysicsTest, BrakeStopsTheCarInAboutSixtySevenFrames) {
    for (float dt : {1.0f / 60, 1.0f / 30}) {
        CarFixture f;
        f.Place(0, 0, 0);
        f.car.gear = 3;
        f.car.speed = f.car.wheelSpeed = 10.0f;
        f.car.clutch = true; // no engine braking on top
        f.car.brake = true;
        int frames = 0;
        while (f.car.speed > 0.01f && frames < 1000) {
            f.Frame(dt);
            ++frames;
        }
        EXPECT_NEAR(frames, 67, 2) << dt;
    }
}

TEST_F(CarPhysicsTest, HandbrakeSlowsByTenPerSecondAndDropsAtRest) {
    for (float dt : {1.0f / 60, 1.0f / 30}) {
        CarFixture f;
        f.Place(0, 0, 0);
        f.car.gear = 2;
        f.car.speed = f.car.wheelSpeed = 10.0f;
        f.car.rpm = 4.0f;
        f.car.handbrake = true;
        const int frames = static_cast<int>(std::lround(0.5f / dt));
        for (int i = 0; i < frames; ++i) f.Frame(dt);
        EXPECT_NEAR(f.car.speed, 5.0f, 0.05f) << dt;
        EXPECT_FLOAT_EQ(f.car.wheelSpeed, 0.001f);
        for (int i = 0; i < frames + 2; ++i) f.Frame(dt);
        EXPECT_FALSE(f.car.handbrake) << dt;
        EXPECT_LT(f.car.speed, 0.02f);
    }
}

// Steering hard at speed starts a slide (with its marks); the handbrake pulled in the
// turn then swings the travel direction far off the heading and keeps the marks going
// after the slide's own end, until the car runs straight again.
TEST_F(CarPhysicsTest, HandbrakeTurnAtSpeedSlidesAndLeavesMarks) {
    CarFixture f;
    f.Place(0, 0, 0);
    f.car.gear = 3;
    f.car.speed = f.car.wheelSpeed = 22.0f;
    f.car.rpm = 5.0f;
    f.car.gas = true;
    f.car.steerLeft = true;
    int frames = 0;
    while (!f.car.sliding && frames++ < 120) f.Frame(1.0f / 60);
    ASSERT_TRUE(f.car.sliding);
    f.car.handbrake = true;
    float largestDrift = 0.0f;
    for (int i = 0; i < 40; ++i) {
        f.Frame(1.0f / 60);
        largestDrift = std::max(largestDrift, std::fabs(f.car.travelDir - f.car.heading));
    }
    EXPECT_GT(largestDrift, 20.0f);
    EXPECT_TRUE(f.car.marksA.laying);
    EXPECT_TRUE(f.car.marksB.laying);
    const KTyreQuad& q = f.car.marksA.quads[f.car.marksA.current];
    EXPECT_GT(std::hypot(q.v[3][0] - q.v[0][0], q.v[3][1] - q.v[0][1]), 0.5f); // stretched along the way
    f.car.handbrake = f.car.steerLeft = f.car.gas = false;
    for (int i = 0; i < 300; ++i) f.Frame(1.0f / 60);
    EXPECT_FALSE(f.car.sliding);
    EXPECT_FALSE(f.car.marksA.laying);
}

TEST_F(CarPhysicsTest, ReverseSteersTheOtherWayAndMovesBackwards) {
    CarFixture f;
    f.Place(0, 0, 0);
    f.car.gear = 0;
    f.car.speed = f.car.wheelSpeed = 3.0f;
    f.car.gas = true;
    f.car.steerLeft = true;
    for (int i = 0; i < 30; ++i) f.Frame(1.0f / 60);
    EXPECT_LT(f.car.heading, 0.0f); // left steering turns the heading right
    EXPECT_LT(f.car.pos[1], -1.0f); // facing +y, so backwards is -y
    EXPECT_LE(f.car.speed, f.desc.gearMax[0] + 0.01f);
}

// Reversing into a wall head-on stops the car with its wheels at rest; with the clutch
// and the handbrake held the travel direction used to divide by a zero wheel speed and
// run off to infinity, hanging the angle loop.
TEST_F(CarPhysicsTest, TravelDirectionStaysNearTheHeadingAtZeroWheelSpeed) {
    CarFixture f;
    f.Place(0, 0, 30);
    f.car.gear = 0;
    f.car.clutch = true;
    f.car.handbrake = true;
    f.car.travelDir = 45.0f;
    f.car.speed = f.car.wheelSpeed = 0.0f;
    for (int i = 0; i < 200; ++i) {
        f.Frame(1.0f / 60);
        f.car.handbrake = true; // held down: the key handler sets it again
        ASSERT_TRUE(IsFinite(f.car)) << "frame " << i;
        ASSERT_LE(std::fabs(f.car.travelDir - f.car.heading), 180.0f) << "frame " << i;
    }
}

// One stalled frame of several seconds must neither jump the car further than a car
// length (only the final outline is tested against walls) nor turn it into NaN.
TEST_F(CarPhysicsTest, LongFrameMovesLessThanACarLength) {
    for (float dt : {1.5f, 5.0f, 30.0f}) {
        CarFixture f;
        f.Place(0, 0, 0);
        f.car.gear = 6;
        f.car.speed = f.car.wheelSpeed = 69.0f;
        f.car.rpm = 7.9f;
        f.car.gas = true;
        f.Frame(dt);
        EXPECT_TRUE(IsFinite(f.car)) << dt;
        EXPECT_LT(f.car.pos[1], 4.0f) << dt;
        EXPECT_GE(f.car.wheelSpeed, 0.0f) << dt;
    }
}

// Random controls, frame times and wall hits for 100000 frames: every step returns, no
// value becomes NaN or infinite and the car stays inside the town.
TEST_F(CarPhysicsTest, RandomControlSoakStaysFiniteAndInside) {
    CarFixture f;
    f.Place(0, 0, 0);
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    const float steps[] = {0.001f, 1.0f / 60, 0.1f, 0.5f};
    for (int i = 0; i < 100000; ++i) {
        if (next() % 8 == 0) {
            const unsigned bits = next();
            f.car.gas = bits & 1, f.car.brake = bits & 2, f.car.steerLeft = bits & 4, f.car.steerRight = bits & 8;
            f.car.clutch = (bits & 0x70) == 0x70, f.car.handbrake = bits & 0x80;
            if (bits & 0x100) f.car.GearUp();
            if (bits & 0x200) f.car.GearDown();
            if ((bits & 0x1c00) == 0x1c00) f.car.SetEngine(!f.car.engineOn);
            if ((bits & 0x6000) == 0x6000) f.car.autoGearbox = !f.car.autoGearbox;
        }
        frameTime = steps[next() % 4];
        f.car.Step();
        if (next() % 50 == 0) {
            wallAngle = next() % 181 - 90.0f;
            f.car.OnCollision(nullptr);
        }
        f.car.Commit();
        if (f.car.life < 1.0f) f.car.life = 100.0f; // keep it drivable
        ASSERT_TRUE(IsFinite(f.car)) << "frame " << i;
        ASSERT_LE(std::fabs(f.car.pos[0]), 1999.0f) << "frame " << i;
        ASSERT_LE(std::fabs(f.car.pos[1]), 1999.0f) << "frame " << i;
        ASSERT_LE(std::fabs(f.car.steer), 50.0f);
        ASSERT_LE(f.car.rpm, f.desc.maxRpm + 1e-3f);
    }
}

} // namespace
