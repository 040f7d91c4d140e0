// A traffic car on hand-made roads: its turn geometry at a corner, its choice of the
// next road, its drive along lanes and arcs, the intersection lock, the horn of a car
// kept waiting, and a long frame in the middle of an arc.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "game/traffic/Traffic.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/TrafficTown.h"
#include "support/TrafficWatch.h"

namespace {

const float step = 1.0f / 60;

// Road A runs into a corner at the origin with heading hA and ends endA before it; road
// B leaves the corner with heading hB, starting startB after it. Both are 100 long and
// lead into each other's intersections.
std::vector<TrafficTown::Road> Corner(float hA, float hB, float endA, float startB) {
    const auto at = [](float h, float d) {
        const double r = h * M_PI / 180.0;
        return std::make_pair(static_cast<float>(-std::sin(r) * d), static_cast<float>(std::cos(r) * d));
    };
    const auto a1 = at(hA, -endA - 100), a2 = at(hA, -endA), b1 = at(hB, startB), b2 = at(hB, startB + 100);
    return {{a1.first, a1.second, a2.first, a2.second, 0, 1}, {b1.first, b1.second, b2.first, b2.second, 1, 0}};
}

// Drives the cars of the pool by themselves (no collision test) for so many frames.
void Drive(int frames, float dt = step, TrafficWatch* watch = nullptr) {
    frameTime = dt;
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < traffic.count; ++i) traffic.cars[i].Update();
        for (int i = 0; i < traffic.count; ++i) traffic.cars[i].CommitMove();
        if (watch) watch->Observe();
    }
}

class AiCarTest : public ::testing::Test {
protected:
    void SetUp() override { GameSrand(11); }
    BoxRecorder boxes;
    TrafficTown town;
};

struct TurnCase {
    const char* what;
    float hA, hB, endA, startB;
    float centreX, centreY, radius, turnDir, targetSpeed;
};

TEST_F(AiCarTest, ComputeTurnGivesTheArcIntoTheNextRoad) {
    const float r2 = 14.142136f;
    const TurnCase cases[] = {
        {"a left turn of 90 degrees", -45, 45, r2, r2, -20, 0, r2, 1, 7},
        {"a right turn whose bisector is vertical", -45, -135, r2, r2, 0, -20, r2, -1, 7},
        {"a right turn from a road along +y", 0, -90, 10, 10, 10, -10, 10, -1, 7},
        {"a tight corner is taken slowly", 30, 120, 3, 3, -1.0980762f, -4.0980762f, 3, 1, 3},
        {"a tighter one at the slowest speed", 30, 120, 0.5f, 0.5f, NAN, NAN, 0.5f, 1, 1},
    };
    for (const TurnCase& k : cases) {
        SCOPED_TRACE(k.what);
        town.SetRoads(Corner(k.hA, k.hB, k.endA, k.startB), 2);
        KAiCar& car = town.PlaceCar(0, 0);
        ASSERT_TRUE(car.active);
        EXPECT_EQ(car.nextRoad, 1);
        EXPECT_NEAR(car.turnRadius, k.radius, 1e-3f);
        if (!std::isnan(k.centreX)) {
            EXPECT_NEAR(car.turnCentre[0], k.centreX, 1e-3f);
            EXPECT_NEAR(car.turnCentre[1], k.centreY, 1e-3f);
        }
        EXPECT_NEAR(car.turnTarget[0], town.roads[1].x1, 1e-3f);
        EXPECT_NEAR(car.turnTarget[1], town.roads[1].y1, 1e-3f);
        EXPECT_NEAR(car.turnTarget[2], k.endA, 1e-3f) << "the corner distance";
        EXPECT_EQ(car.turnDir, k.turnDir);
        EXPECT_FLOAT_EQ(car.targetSpeed, k.targetSpeed);
        car.Release();
    }
}

TEST_F(AiCarTest, TheWorkedCornerIsDrivenAlongItsArcTowardsTheNextHeading) {
    town.SetRoads(Corner(-45, 45, 14.142136f, 14.142136f), 2);
    KAiCar& car = town.PlaceCar(0, 0);
    TrafficWatch watch;
    float mostSteer = 0;
    for (int f = 0; f < 60 * 30 && car.road == 0; ++f) {
        Drive(1, step, &watch);
        mostSteer = std::max(mostSteer, car.steer);
    }
    ASSERT_EQ(car.road, 1) << watch.Report();
    EXPECT_TRUE(watch.faults.empty()) << watch.Report();
    EXPECT_NEAR(car.heading, 45.0f, 0.5f);
    EXPECT_NEAR(mostSteer, 100.0f / 14.142136f, 1e-3f);
    EXPECT_EQ(car.steer, 0.0f) << "straight again after the arc";
}

// A heading change of exactly 10 degrees is driven straight, aiming at the next start.
TEST_F(AiCarTest, TenDegreesIsStraightOn) {
    town.SetRoads(Corner(30, 40, 1, 1), 2);
    town.roads[0].heading = 30.0f; // exactly, not as the end points give it
    town.roads[1].heading = 40.0f;
    KAiCar& car = town.PlaceCar(0, 0);
    car.turnRadius = 55.0f; // left from an earlier turn
    car.ComputeTurn();
    EXPECT_NEAR(car.turnTarget[0], town.roads[1].x1, 1e-4f);
    EXPECT_NEAR(car.turnTarget[1], town.roads[1].y1, 1e-4f);
    EXPECT_FLOAT_EQ(car.targetSpeed, 7.0f);
    EXPECT_FLOAT_EQ(car.turnRadius, 55.0f) << "the turn circle is not touched";
    float mostSteer = 0;
    for (int f = 0; f < 60 * 30 && car.road == 0; ++f) {
        Drive(1);
        mostSteer = std::max(mostSteer, std::fabs(car.steer));
    }
    EXPECT_EQ(car.road, 1);
    EXPECT_EQ(mostSteer, 0.0f);
}

// The only road leaving an intersection is taken however sharp the turn; one parallel
// to the arriving road (a U-turn onto the other lane) has no corner and no arc, and is
// driven straight across to its start instead of losing the car to a circle of no size.
TEST_F(AiCarTest, TheOnlyLeavingRoadIsTakenHoweverSharp) {
    struct {
        const char* what;
        std::vector<TrafficTown::Road> roads;
        bool arc;
    } cases[] = {
        {"a turn of 160 degrees", Corner(30, -170, 8, 8), true},
        {"a U-turn onto the parallel lane", {{0, 0, 30, 60, 0, 1}, {36, 57, 6, -3, 1, 0}}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        town.SetRoads(k.roads, 2);
        KAiCar& car = town.PlaceCar(0, 0);
        EXPECT_EQ(car.nextRoad, 1);
        EXPECT_EQ(car.turnRadius > 0.0f, k.arc);
        EXPECT_TRUE(std::isfinite(car.turnTarget[0]) && std::isfinite(car.turnTarget[1]));
        // The road before a tight arc is driven at the arc's speed.
        for (int f = 0; f < 60 * 120 && car.road == 0; ++f) Drive(1);
        EXPECT_EQ(car.road, 1) << "the car reached the next road";
        EXPECT_LT(DistanceSq2D(car.pos, town.roads[1].x1, town.roads[1].y1), 1.5f);
        car.Release();
    }
}

TEST_F(AiCarTest, NoLeavingRoadSharperThan150IsChosenWhileAnotherLeaves) {
    // From intersection 1 leave a straight road and two of 160 and 170 degrees; from
    // intersection 2 only roads of 160 and 170 degrees.
    const std::vector<TrafficTown::Road> roads = {
        {0, 0, 10, 100, 0, 1},  // road 0 arrives at 1, heading about -5.7
        {0, 0, -10, 100, 0, 2}, // road 1 arrives at 2
        {10, 101, 20, 201, 1, 0}, {12, 100, -20, 10, 1, 0}, {8, 100, 40, 10, 1, 0},
        {-12, 100, 20, 10, 2, 0}, {-8, 100, -40, 10, 2, 0},
    };
    town.SetRoads(roads, 3);
    KAiCar& car = town.PlaceCar(0, 0);
    const auto turnOf = [&](int r) { return std::fabs(AngleDiff(car.roadRec->heading, town.roads[r].heading)); };
    for (int k = 0; k < 200; ++k) {
        car.road = 0;
        car.PickNextRoad();
        ASSERT_LE(turnOf(car.nextRoad), 150.0f) << "road " << car.nextRoad;
    }
    car.road = 1;
    car.PickNextRoad(); // would never return if it waited for a turn of 150 degrees at most
    const int least = turnOf(5) < turnOf(6) ? 5 : 6;
    EXPECT_EQ(car.nextRoad, least);
}

// One car for half an hour round a small grid turned by 30 degrees: every road end
// produces a turn into a leaving road, the car keeps to its lane and arcs.
TEST_F(AiCarTest, OneCarDrivesASmallGridForHalfAnHour) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    town.PlaceCar(0, 0);
    TrafficWatch watch;
    Drive(30 * 60 * 60, step, &watch);
    EXPECT_TRUE(watch.faults.empty()) << watch.Report();
    EXPECT_GT(watch.counts.turns, 30 * 60 * 7 / 60) << "about one road a 6 s";
}

// A 2.5-second frame in the middle of a turn of radius 7 would take the arc-sine of
// 1.25; the heading stays finite, and so does everything after it.
TEST_F(AiCarTest, ALongFrameDuringAnArcKeepsTheCarFinite) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    int intoMiddle = 0; // a road into the middle crossing, which every turn leaves
    while (town.roadEnd[intoMiddle] != 4) ++intoMiddle;
    KAiCar& car = town.PlaceCar(0, intoMiddle);
    for (int k = 0; k < 100 && !(car.turnRadius > 6.0f && car.turnRadius < 8.0f); ++k) car.PickNextRoad();
    ASSERT_NEAR(car.turnRadius, 7.0f, 1e-3f) << "a right turn";
    for (int f = 0; f < 60 * 60 && !(car.turning && car.steer < -10.0f); ++f) Drive(1);
    Drive(10);
    ASSERT_TRUE(car.turning);
    const float before = car.heading;
    Drive(1, 2.5f);
    EXPECT_TRUE(std::isfinite(car.heading));
    EXPECT_NEAR(std::fabs(AngleDiff(before, car.heading)), 180.0f, 1e-3f) << "half a circle at most";
    Drive(60);
    EXPECT_TRUE(std::isfinite(car.heading) && std::isfinite(car.pos[0]) && std::isfinite(car.pos[1]));
}

TEST_F(AiCarTest, AWaitingCarStopsBeforeItsEndAndGoesOnceTheLockIsFree) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    KAiCar& car = town.PlaceCar(0, 0);
    const int end = car.endIntersection;
    town.busy[end] = 1; // taken by someone else
    Drive(60 * 20);
    EXPECT_FALSE(car.go);
    EXPECT_FALSE(car.holdsIntersection);
    EXPECT_FALSE(car.turning) << "it never starts the turn";
    EXPECT_EQ(car.speed, 0.0f);
    EXPECT_GT(car.endDistSq, KAiCar::turnStartDistSq);
    EXPECT_LT(car.endDistSq, KAiCar::nearEndDistSq);
    town.busy[end] = 0;
    Drive(1);
    EXPECT_TRUE(car.go);
    EXPECT_TRUE(car.holdsIntersection);
    EXPECT_EQ(town.busy[end], 1);
    for (int f = 0; f < 60 * 20 && car.road == 0; ++f) Drive(1);
    EXPECT_NE(car.road, 0);
    EXPECT_FALSE(car.holdsIntersection);
    EXPECT_EQ(town.busy[end], 0) << "the turn's end frees the intersection";
}

TEST_F(AiCarTest, RespawnReleasesAHeldLock) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    KAiCar& car = town.PlaceCar(0, 0);
    for (int f = 0; f < 60 * 20 && !car.holdsIntersection; ++f) Drive(1);
    ASSERT_TRUE(car.holdsIntersection);
    const int end = car.endIntersection;
    car.Respawn(5);
    EXPECT_EQ(town.busy[end], 0);
    EXPECT_FALSE(car.holdsIntersection);
    EXPECT_EQ(car.road, 5);
    EXPECT_EQ(car.pos[0], town.roads[5].x1);
    EXPECT_EQ(car.speed, 0.0f);
    EXPECT_TRUE(car.go);
}

// Standing means moving less than 0.01 in the last frame: below 0.6 m/s at 60 fps.
TEST_F(AiCarTest, ACarKeptWaitingSoundsItsHornAfterFiveToTenSeconds) {
    struct {
        float speed;
        bool standing;
    } paces[] = {{0.59f, true}, {0.61f, false}};
    town.SetGrid(3, 3, 60.0f, 30.0f);
    KAiCar& car = town.PlaceCar(0, 0);
    for (const auto& k : paces) {
        car.standTime = car.hornTimer = 0.0f;
        car.distMoved = k.speed * step;
        frameTime = step;
        car.Update();
        EXPECT_EQ(car.standTime > 0.0f, k.standing) << k.speed << " m/s";
        car.RevertMove();
    }
    car.Respawn(0);
    town.busy[car.endIntersection] = 1;
    std::vector<float> horns; // standing time at each horn
    float delay = car.hornDelay;
    for (int f = 0; f < 60 * 60; ++f) {
        const float stood = car.standTime;
        const bool moving = car.distMoved >= 0.01f;
        Drive(1);
        if (car.hornTimer == 0.0f && stood > 0.0f && car.standTime > 0.0f) {
            horns.push_back(car.standTime);
            EXPECT_GT(car.hornTimer + stood + step - (horns.size() > 1 ? horns[horns.size() - 2] : 0.0f), delay - 0.02f);
            delay = car.hornDelay;
            EXPECT_GE(delay, 5.0f);
            EXPECT_LT(delay, 10.0f);
        }
        if (moving) {
            EXPECT_EQ(car.hornTimer, 0.0f) << "a moving car's horn timer stays at 0";
        }
    }
    ASSERT_GE(horns.size(), 4u);
    EXPECT_TRUE(car.horn.playing);
    for (size_t k = 1; k < horns.size(); ++k) {
        EXPECT_GT(horns[k] - horns[k - 1], 5.0f - 0.02f);
        EXPECT_LT(horns[k] - horns[k - 1], 10.0f + 0.02f);
    }
}

TEST_F(AiCarTest, HornDelaysLieBetweenFiveAndTenSeconds) {
    float least = 100, most = 0;
    for (int k = 0; k < 5000; ++k) {
        const float d = NewHornDelay();
        least = std::min(least, d);
        most = std::max(most, d);
    }
    EXPECT_GE(least, 5.0f);
    EXPECT_LT(least, 5.01f);
    EXPECT_LT(most, 10.0f);
    EXPECT_GT(most, 9.99f);
}

// Only the player's description loaded: nothing to drive, the car stays inactive.
TEST_F(AiCarTest, WithoutATrafficDescriptionACarStaysInactive) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    carDescs.count = 1;
    KAiCar& car = town.PlaceCar(0, 0);
    EXPECT_FALSE(car.active);
    EXPECT_EQ(car.outline, nullptr);
}

// A car whose outline could not be allocated drives on and is never written through.
TEST_F(AiCarTest, ACarWithoutAnOutlineDrivesOn) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    KAiCar& car = town.PlaceCar(0, 0);
    delete[] car.outline;
    car.outline = nullptr;
    Drive(600);
    EXPECT_EQ(car.EdgeCount(), 0);
    EXPECT_GT(Distance2D(car.pos[0], car.pos[1], town.roads[0].x1, town.roads[0].y1), 10.0f);
}

} // namespace
