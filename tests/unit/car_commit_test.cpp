#include <gtest/gtest.h>

#include <cmath>

#include "game/shared/CameraValues.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/shared/HudValues.h"
#include "support/BoxRecorder.h"
#include "support/CarFixture.h"
#include "support/GameState.h"

namespace {

class CarCommitTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    BoxRecorder boxes;
};

// The car hits an edge after a step proposed (heading, candidate position) from the
// committed place (10, 20): it goes back there, loses speed by how squarely it hit and
// starts the next frame turned towards the edge's line.
TEST_F(CarCommitTest, ReboundFromTheEdgeLine) {
    struct Case {
        float heading, wallAngle;
        uint32_t gear;
        float speedAfter;       // from 20 m/s
        float nextHeadingTurn;  // nextHeading - prevHeading
    } cases[] = {
        {0, 90, 1, 0.0f, 20.0f * 90 / 120},              // head-on: d = -90 stops the car
        {10, 5, 1, 20.0f - 5 * 20.0f / 90, -20.0f * 5 / 120}, // graze: d = 5
        {170, -85, 1, 20.0f - 75 * 20.0f / 90, -20.0f * 75 / 120}, // w folds to 95, d = 75
        {-170, 85, 0, 20.0f - 75 * 20.0f / 90, 20.0f * 75 / 120},  // in reverse alike
        {3600 + 10, 5, 1, 20.0f - 5 * 20.0f / 90, -20.0f * 5 / 120}, // many turns
    };
    for (const Case& c : cases) {
        CarFixture f;
        f.Place(10, 20, c.heading);
        f.car.prevHeading = c.heading - 1;
        f.car.gear = c.gear;
        f.car.speed = f.car.wheelSpeed = 20.0f;
        f.car.rpm = 5.0f;
        f.car.candPos[0] = 11, f.car.candPos[1] = 22;
        wallAngle = c.wallAngle;
        f.car.OnCollision(nullptr);
        EXPECT_NEAR(f.car.speed, c.speedAfter, 1e-3f) << c.heading << "/" << c.wallAngle;
        EXPECT_GE(f.car.speed, 0.0f);
        EXPECT_FLOAT_EQ(f.car.heading, c.heading - 1);
        EXPECT_NEAR(f.car.nextHeading - f.car.prevHeading, c.nextHeadingTurn, 1e-3f) << c.heading;
        EXPECT_FLOAT_EQ(f.car.candPos[0], 10.0f);
        EXPECT_FLOAT_EQ(f.car.candPos[1], 20.0f);
        // One hundredth back along the facing, so the next step starts clear of the edge.
        EXPECT_NEAR(f.car.basePos[0], 10.0f - f.car.fwd[0] / 100, 1e-5f);
        EXPECT_NEAR(f.car.basePos[1], 20.0f - f.car.fwd[1] / 100, 1e-5f);
    }
}

TEST_F(CarCommitTest, DamageGrowsWithTheSquareOfTheSpeed) {
    struct Case {
        float life, speed;
        float lifeAfter;
        bool wrecked;
    } cases[] = {{100, 20, 98, false}, {100, 10, 99.5f, false}, {1, 15, 0.001f, true}, {0.001f, 5, 0.001f, true}};
    for (const Case& c : cases) {
        CarFixture f;
        f.Place(0, 0, 0);
        f.car.life = c.life;
        f.car.speed = c.speed;
        f.car.rpm = 4.0f;
        wallAngle = 0;
        f.car.OnCollision(nullptr);
        EXPECT_NEAR(f.car.life, c.lifeAfter, 1e-4f) << c.life << " " << c.speed;
        EXPECT_EQ(f.car.engineOn, !c.wrecked);
        if (c.wrecked) {
            EXPECT_EQ(f.car.rpm, 0.0f);
        }
    }
}

TEST_F(CarCommitTest, HitFromBehindLeavesTheProposedMove) {
    CarFixture f;
    f.Place(0, 0, 0);
    f.car.speed = 12.0f;
    f.car.candPos[1] = 0.5f;
    f.car.hitFromBehind = true;
    wallAngle = 90;
    f.car.OnCollision(nullptr);
    EXPECT_FLOAT_EQ(f.car.candPos[1], 0.5f);
    EXPECT_FLOAT_EQ(f.car.speed, 12.0f);
    EXPECT_FLOAT_EQ(f.car.life, 100.0f);
}

TEST_F(CarCommitTest, CommitPublishesThePositionAndHudCopies) {
    CarFixture f;
    f.Place(0, 0, 0);
    f.car.candPos[0] = 3, f.car.candPos[1] = 4;
    f.car.speed = 10, f.car.gear = 2, f.car.rpm = 4.5f, f.car.life = 80;
    f.car.Commit();
    EXPECT_FLOAT_EQ(f.car.distMoved, 5.0f);
    EXPECT_FLOAT_EQ(playerX, 3.0f);
    EXPECT_FLOAT_EQ(playerY, 4.0f);
    EXPECT_FLOAT_EQ(hudSpeedKmh, 36.0f);
    EXPECT_EQ(hudGear, 2);
    EXPECT_FLOAT_EQ(hudRpm, 4.5f);
    EXPECT_FLOAT_EQ(hudLife, 80.0f);
    EXPECT_TRUE(hudEngineOn);
    EXPECT_FLOAT_EQ(f.car.exhaust.speedScale, 4.5f / 7);
}

// At heading 90 the car faces -x and its right side points to +y: a car-frame point
// (px, py) lies at (x - py, y + px).
TEST_F(CarCommitTest, AttachmentPointsTurnWithTheCar) {
    CarFixture f;
    f.Place(100, 200, 90);
    f.car.candPos[2] = 0.1f;
    f.car.fwd[0] = -1, f.car.fwd[1] = 0;
    f.car.Commit();
    const auto expectAt = [](const float* p, float x, float y, const char* what) {
        EXPECT_NEAR(p[0], x, 1e-4f) << what;
        EXPECT_NEAR(p[1], y, 1e-4f) << what;
    };
    const KHelperPoint* h = f.helpers;
    expectAt(f.car.cameraPos, 100 - h[5].pos[1], 200 + h[5].pos[0], "camera");
    expectAt(f.car.cameraTarget, 100 - h[5].target[1], 200 + h[5].target[0], "camera target");
    EXPECT_NEAR(f.car.cameraPos[2], 0.1f + h[5].pos[2], 1e-5f);
    expectAt(f.car.exhaustPos, 100 - h[4].pos[1], 200 + h[4].pos[0], "exhaust");
    expectAt(f.car.rearWheelA, 100 - h[2].pos[1], 200 + h[2].pos[0], "wheel A");
    expectAt(f.car.rearWheelBTarget, 100 - h[3].pos[1] + 1, 200 + h[3].pos[0], "wheel B target");
    expectAt(f.car.enginePos, 99, 201, "engine");
    EXPECT_FLOAT_EQ(f.car.engineTarget[2], 1.5f);
}

} // namespace
