// The traffic on the generated town in the real driving logic at a fixed step, without
// drawing: 64 cars for half an hour, first around a player standing still, then around
// a player moving across the town, watched frame by frame against their rules.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "engine/ParticleTypeList.h"
#include "engine/Timer.h"
#include "game/app/Frame.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/Map.h"
#include "game/traffic/Traffic.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/GameDataSet.h"
#include "support/GameState.h"
#include "support/GlContext.h"
#include "support/TrafficWatch.h"

namespace {

const float step = 1.0f / 60;
const int framesPerMinute = 3600;
const float laneOffset = 2.5f; // the generated town's lanes keep this far right of the centre line
const float playerSpeed = 10.0f;

struct Point {
    float x, y;
};

// A road's start and end moved onto the street's centre line, between the two lanes,
// where the player can stand or pass without touching a traffic car on its lane.
Point CentreOf(const KRoad& road, float t) {
    const double h = road.heading * M_PI / 180.0;
    const float leftX = static_cast<float>(-std::cos(h)), leftY = static_cast<float>(-std::sin(h));
    return {road.x1 + (road.x2 - road.x1) * t + laneOffset * leftX, road.y1 + (road.y2 - road.y1) * t + laneOffset * leftY};
}

// Where the centre lines of two roads cross (the middle of their crossing).
bool CentreCrossing(const KRoad& a, const KRoad& b, Point& out) {
    const Point p = CentreOf(a, 1), q = CentreOf(b, 0);
    const float ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    const float cross = ax * by - ay * bx;
    if (std::fabs(cross) < 1e-3f * std::hypot(ax, ay) * std::hypot(bx, by)) return false;
    const float t = ((q.x - p.x) * by - (q.y - p.y) * bx) / cross;
    out = {p.x + t * ax, p.y + t * ay};
    return true;
}

// A way along street centre lines through the town from road first, taking a random
// leaving road (no U-turn) at each intersection, through the middle of every crossing.
std::vector<Point> CentreLineRoute(uint32_t first, float length) {
    std::minstd_rand pick(7);
    std::vector<Point> route;
    float total = 0;
    uint32_t road = first;
    while (total < length) {
        const KRoad& r = gameMap.roads[road];
        route.push_back(CentreOf(r, 0));
        route.push_back(CentreOf(r, 1));
        total += Distance2D(r.x1, r.y1, r.x2, r.y2);
        const uint32_t end = gameMap.roadEnd[road];
        std::vector<uint32_t> next;
        for (uint32_t k = gameMap.firstRoad[end]; k < gameMap.firstRoad[end] + gameMap.roadsPerIntersection[end]; ++k)
            if (std::fabs(AngleDiff(r.heading, gameMap.roads[k].heading)) < 150) next.push_back(k);
        road = next[pick() % next.size()];
        Point middle;
        if (std::fabs(AngleDiff(r.heading, gameMap.roads[road].heading)) > 10 && CentreCrossing(r, gameMap.roads[road], middle))
            route.push_back(middle);
    }
    return route;
}

// The player car put at rest at a point: the next step starts there and proposes it.
void PutPlayer(Point at, float heading) {
    playerCar.basePos[0] = at.x;
    playerCar.basePos[1] = at.y;
    playerCar.nextHeading = heading;
    playerCar.speed = playerCar.wheelSpeed = 0.0f;
}

class TrafficSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        ASSERT_TRUE(gl.Ready());
        ASSERT_TRUE(LoadGameDataSet());
        particleTypes.Load((GameDataFolder() + "particlai/").c_str());
        playerCar.Create(KCarDescList::playerCarName);
        playerCar.Reset();
        GameSrand(2024);
        traffic.count = 64;
        frameTime = timer.frameTime = step;
    }
    void TearDown() override {
        traffic.ReleaseAll();
        playerCar.Release();
        particleTypes.Clear();
        FreeGameDataSet();
        ResetGameGlobals();
    }

    // Puts the player down, lets its commit place the camera anchors, and the camera
    // jump to them, as start-up and the first frame do.
    void StartPlayerAt(Point at, float heading) {
        PutPlayer(at, heading);
        playerCar.Step();
        playerCar.Commit();
        camera.Follow(playerCar.cameraPos, playerCar.cameraTarget);
    }

    void Frame() {
        RunDrivingLogic();
        watch.Observe();
    }

    GlContext gl{64, 64};
    BoxRecorder boxes;
    TrafficWatch watch;
};

TEST_F(TrafficSimulationTest, SixtyFourCarsKeepTheirRulesForHalfAnHour) {
    const auto started = std::chrono::steady_clock::now();
    // Standing still in the middle of the town, mid-block on road 4's street.
    const KRoad& four = gameMap.roads[4];
    StartPlayerAt(CentreOf(four, 0.5f), four.heading);
    for (int f = 0; f < 15 * framesPerMinute; ++f) Frame();
    const TrafficWatch::Counts standing = watch.counts;
    EXPECT_TRUE(watch.faults.empty()) << watch.Report();
    EXPECT_EQ(standing.fewestActive, 64);
    std::printf("standing player: %s\n", watch.Report().c_str());

    // Then across the town along street centre lines at 36 km/h; cars left behind are
    // moved ahead of the player, each to a start where it may stay.
    const std::vector<Point> route = CentreLineRoute(4, playerSpeed * 15 * 60 + 100);
    size_t leg = 0;
    float along = 0;
    for (int f = 0; f < 15 * framesPerMinute; ++f) {
        along += playerSpeed * step;
        while (leg + 2 < route.size() && along > Distance2D(route[leg].x, route[leg].y, route[leg + 1].x, route[leg + 1].y)) {
            along -= Distance2D(route[leg].x, route[leg].y, route[leg + 1].x, route[leg + 1].y);
            ++leg;
        }
        const Point a = route[leg], b = route[leg + 1];
        const float t = along / std::max(Distance2D(a.x, a.y, b.x, b.y), 1e-3f);
        PutPlayer({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, Heading(a.x, a.y, b.x, b.y));
        Frame();
    }
    EXPECT_TRUE(watch.faults.empty()) << watch.Report();
    EXPECT_GT(watch.counts.respawns - standing.respawns, 100) << "the moving player left cars behind";
    EXPECT_GT(watch.counts.turns, 10000);
    EXPECT_EQ(watch.counts.fewestActive, 64);
    // Queues at a busy crossing wait their turns; a car kept for minutes is a deadlock.
    EXPECT_LT(watch.counts.longestStand, 240.0f);
    EXPECT_TRUE(boxes.boxes().empty());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("whole run: %s\n%.1f s for 30 simulated minutes\n", watch.Report().c_str(), seconds);
}

} // namespace
