// The traffic pool on hand-made roads: where cars may start, how many it keeps, the
// hand-over of the right of way at an intersection, and no car moved again and again.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/GameValues.h"
#include "game/traffic/Traffic.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/TrafficTown.h"
#include "support/TrafficWatch.h"

namespace {

// A ring road of n pieces round (x, y), each leading into the next.
std::vector<TrafficTown::Road> Ring(float x, float y, float radius, int n) {
    std::vector<TrafficTown::Road> roads;
    for (int k = 0; k < n; ++k) {
        // Half a piece turned, so no piece runs along an axis.
        const double a0 = 2 * M_PI * (k + 0.5) / n, a1 = 2 * M_PI * (k + 1.5) / n;
        roads.push_back({static_cast<float>(x + radius * std::cos(a0)), static_cast<float>(y + radius * std::sin(a0)),
                         static_cast<float>(x + radius * std::cos(a1)), static_cast<float>(y + radius * std::sin(a1)),
                         static_cast<uint32_t>(k), static_cast<uint32_t>((k + 1) % n)});
    }
    return roads;
}

// One road starting at (x, y), for the spawn search.
std::vector<TrafficTown::Road> StartAt(float x, float y) { return {{x, y, x + 20, y + 30, 0, 0}}; }

class TrafficPoolTest : public ::testing::Test {
protected:
    void SetUp() override { GameSrand(5); }
    BoxRecorder boxes;
    TrafficTown town;
};

TEST_F(TrafficPoolTest, SetCountRefusesMoreThanTheCapacity) {
    traffic.count = 64;
    EXPECT_FALSE(traffic.SetCount(129));
    EXPECT_EQ(traffic.count, 64);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Bandoma sukurti per daug AI automobiliu! Bandoma sukurti: 129, leidziama maks.: 128");
    EXPECT_TRUE(traffic.SetCount(128));
    EXPECT_EQ(traffic.count, 128);
}

struct SpawnCase {
    const char* what;
    float startX, startY; // the look-ahead point is (1000, 1000)
    float playerX, playerY;
    bool qualifies;
};

TEST_F(TrafficPoolTest, AStartQualifiesStrictlyBetween350And700FromTheLookAheadPoint) {
    const SpawnCase cases[] = {
        {"exactly 350", 1350, 1000, 1000, 1000, false},
        {"just beyond 350", 1350.1f, 1000, 1000, 1000, true},
        {"half-way", 1000, 1500, 1000, 1000, true},
        {"just short of 700", 1000, 1699.9f, 1000, 1000, true},
        {"exactly 700", 1700, 1000, 1000, 1000, false},
        {"nearer than 350", 1000, 1200, 1000, 1000, false},
        // The look-ahead point runs ahead of the player: a start in the ring but more
        // than 700 behind the player would have its car moved again at once.
        {"600 ahead, 790 from the player", 1000, 1600, 1000, 810, false},
        {"600 ahead, 700 from the player", 1000, 1600, 1000, 900, true},
    };
    for (const SpawnCase& k : cases) {
        SCOPED_TRACE(k.what);
        town.SetRoads(StartAt(k.startX, k.startY), 1);
        lookAheadX = lookAheadY = 1000.0f;
        playerX = k.playerX;
        playerY = k.playerY;
        traffic.spawnIndex = -1;
        EXPECT_EQ(traffic.FindSpawnPoint(), k.qualifies);
        EXPECT_EQ(traffic.spawnIndex, k.qualifies ? 0 : -1) << "unchanged when none qualifies";
    }
}

// Inactive cars wait at the place they were constructed: a start within 10 of it is taken.
TEST_F(TrafficPoolTest, AStartNearACarInUseIsTaken) {
    lookAheadX = playerX = -10.0f;
    lookAheadY = playerY = 503.0f;
    town.SetRoads(StartAt(-10.0f + 6.0f, 3.0f + 6.0f), 1);
    traffic.count = 0;
    EXPECT_TRUE(traffic.FindSpawnPoint()) << "no car in use";
    traffic.count = 1;
    EXPECT_FALSE(traffic.cars[0].active);
    EXPECT_FALSE(traffic.FindSpawnPoint()) << "8.5 from the inactive car at (-10, 3)";
    town.SetRoads(StartAt(-10.0f + 8.0f, 3.0f + 6.0f), 1);
    EXPECT_TRUE(traffic.FindSpawnPoint()) << "10 from it";
}

TEST_F(TrafficPoolTest, SixtyFourCarsStartInTheFirstFrameAtDifferentRoads) {
    town.SetRoads(Ring(0, 0, 500, 128), 128);
    lookAheadX = lookAheadY = playerX = playerY = 0.0f;
    traffic.count = 64;
    frameTime = 1.0f / 60;
    traffic.Update();
    std::set<int> roads;
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(traffic.cars[i].active) << "car " << i;
        roads.insert(traffic.cars[i].road);
    }
    EXPECT_EQ(roads.size(), 64u);
    EXPECT_FALSE(traffic.cars[64].active) << "slots beyond the count take no part";
    traffic.ReleaseAll();
    EXPECT_EQ(traffic.count, 0);
    for (int i = 0; i < 64; ++i) EXPECT_FALSE(traffic.cars[i].active);
}

// A ring 650 round the look-ahead point, the player 194 behind it: the far side of the
// ring lies beyond 700 from the player. Cars that drive there are moved once each.
TEST_F(TrafficPoolTest, ACarMovedToANewStartIsNotMovedAgainInTheNextFrame) {
    town.SetRoads(Ring(0, 0, 650, 128), 128);
    lookAheadX = lookAheadY = 0.0f;
    playerX = 0.0f;
    playerY = -194.0f;
    traffic.count = 64;
    frameTime = 1.0f / 60;
    TrafficWatch watch;
    for (int f = 0; f < 600; ++f) {
        traffic.Update();
        traffic.PostUpdate();
        watch.Observe();
    }
    EXPECT_TRUE(watch.faults.empty()) << watch.Report();
    EXPECT_EQ(watch.counts.repeatedRespawns, 0);
    EXPECT_EQ(watch.counts.fewestActive, 64);
}

// Car 0 holds the lock of intersection 2 and stands; cars 1 and 2 wait near their road
// ends there, car 2 nearer; car 3 waits at another intersection.
class HandOverTest : public TrafficPoolTest {
protected:
    void SetUp() override {
        TrafficPoolTest::SetUp();
        traffic.ReleaseAll(); // each case places the cars afresh
        town.SetGrid(3, 3, 60.0f, 30.0f);
        lookAheadX = lookAheadY = 5000.0f; // no start qualifies: nobody is moved
        traffic.count = 4;
        for (int i = 0; i < 4; ++i) {
            KAiCar& car = town.PlaceCar(i, 0);
            car.active = true;
            car.endIntersection = i == 3 ? 3 : 2;
            car.nearEnd = true;
            car.go = false;
        }
        Holder().holdsIntersection = true;
        Holder().go = true;
        town.busy[2] = 1;
        traffic.cars[1].endDistSq = 50.0f;
        traffic.cars[2].endDistSq = 20.0f;
        traffic.cars[3].endDistSq = 1.0f;
        traffic.turnIndex = 2;
    }
    static KAiCar& Holder() { return traffic.cars[0]; }
};

TEST_F(HandOverTest, AHolderStandingASecondHandsTheRightOfWayToTheNearestWaiter) {
    struct {
        float stood;
        bool handedOver;
    } cases[] = {{0.99f, false}, {1.0f, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stood);
        SetUp();
        Holder().standTime = k.stood;
        traffic.PostUpdate();
        EXPECT_EQ(Holder().holdsIntersection, !k.handedOver);
        EXPECT_EQ(traffic.cars[2].holdsIntersection, k.handedOver);
        EXPECT_EQ(traffic.cars[2].go, k.handedOver);
        EXPECT_FALSE(traffic.cars[1].holdsIntersection);
        EXPECT_FALSE(traffic.cars[3].holdsIntersection) << "it waits elsewhere";
        EXPECT_EQ(town.busy[2], 1) << "the intersection stays taken";
        EXPECT_EQ(traffic.turnIndex, 3);
    }
}

TEST_F(HandOverTest, AMovingHolderLaterInSlotOrderStillEndsTheScan) {
    Holder().standTime = 5.0f;
    KAiCar& moving = traffic.cars[3];
    moving.endIntersection = 2;
    moving.holdsIntersection = true; // a second holder (after a byte cleared under a hand-over)
    moving.standTime = 0.0f;
    traffic.PostUpdate();
    EXPECT_TRUE(Holder().holdsIntersection);
    EXPECT_FALSE(traffic.cars[2].holdsIntersection);
}

TEST_F(HandOverTest, OnEqualDistancesTheLowerSlotWaitsFirst) {
    Holder().standTime = 2.0f;
    traffic.cars[1].endDistSq = traffic.cars[2].endDistSq = 20.0f;
    traffic.PostUpdate();
    EXPECT_TRUE(traffic.cars[1].holdsIntersection);
    EXPECT_FALSE(traffic.cars[2].holdsIntersection);
}

TEST_F(HandOverTest, OnlyTheIntersectionOfTheFrameIsExamined) {
    Holder().standTime = 2.0f;
    traffic.turnIndex = 1;
    traffic.PostUpdate();
    EXPECT_TRUE(Holder().holdsIntersection);
    EXPECT_EQ(traffic.turnIndex, 2);
    traffic.PostUpdate();
    EXPECT_FALSE(Holder().holdsIntersection);
}

// A drive that starts beside a car holding a crossing takes that car out of use when no
// start is free. The crossing must not stay taken by a car that is gone: the next car
// to come along passes it.
TEST_F(TrafficPoolTest, ACarTakenOutOfUseGivesUpTheCrossingItHolds) {
    town.SetGrid(3, 3, 60.0f, 30.0f);
    lookAheadX = lookAheadY = 5000.0f; // no start qualifies
    frameTime = 1.0f / 60;
    const auto frame = [] {
        traffic.Update();
        traffic.PostUpdate();
    };
    KAiCar& holder = town.PlaceCar(0, 0);
    for (int f = 0; f < 60 * 20 && !holder.holdsIntersection; ++f) frame();
    ASSERT_TRUE(holder.holdsIntersection);
    const int crossing = holder.endIntersection;
    traffic.ClearAround(holder.pos[0], holder.pos[1], 2.0f);
    ASSERT_FALSE(holder.active) << "no start was free";
    EXPECT_EQ(town.busy[crossing], 0);

    KAiCar& next = town.PlaceCar(1, 0);
    for (int f = 0; f < 60 * 30 && next.road == 0; ++f) frame();
    EXPECT_NE(next.road, 0) << "the next car still waits at the crossing, go " << next.go;
}

TEST_F(TrafficPoolTest, TheExaminedIntersectionMovesOnEveryFrameEvenWithoutCars) {
    town.SetGrid(2, 2, 60.0f, 30.0f);
    traffic.count = 0;
    std::vector<int> seen;
    for (int f = 0; f < 6; ++f) {
        traffic.PostUpdate();
        seen.push_back(traffic.turnIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

} // namespace
