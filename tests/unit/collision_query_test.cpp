#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ModelList.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/town/Map.h"
#include "game/traffic/Traffic.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "support/TinyTown.h"

namespace {

typedef std::vector<std::array<float, 2>> Points;

// World edges of a closed outline, vertical edges nudged as the map's are.
std::vector<KEdge> EdgesOf(const Points& points) {
    std::vector<KEdge> edges(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const auto& q = points[(i + 1) % points.size()];
        KEdge& e = edges[i];
        e.x = p[0] == q[0] ? p[0] + 0.01f : p[0];
        e.y = p[1];
        e.slope = (q[1] - e.y) / (q[0] - e.x);
        e.intercept = e.y - e.slope * e.x;
    }
    return edges;
}

// Counter-clockwise rectangle.
Points Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

class CollisionQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        KModel& body = models.models[TinyTown::body];
        body.outline = bodyOutline;
        body.outlineCount = 4;
        body.radius = 3.0f;
        models.models[TinyTown::scenery].radius = 5.0f;
        town.desc.gearMax[1] = 50.0f;
        town.desc.gearMax[0] = 10.0f;
        car.desc = &town.desc;
        car.bodyModel = &body;
        carEdges.resize(4);
        car.outline = carEdges.data();
        car.outlineCount = 4;
        wallAngle = 0.0f;
    }
    void TearDown() override {
        car.outline = nullptr;
        ResetGameGlobals();
    }

    void PlaceCar(float x, float y, float heading, float speed = 0.0f) {
        for (float* p : {car.pos, car.candPos, car.basePos}) p[0] = x, p[1] = y, p[2] = 0.0f;
        car.heading = car.prevHeading = car.nextHeading = car.travelDir = heading;
        car.speed = car.wheelSpeed = speed;
        const double h = heading * M_PI / 180.0;
        car.fwd[0] = car.moveDir[0] = static_cast<float>(-std::sin(h));
        car.fwd[1] = car.moveDir[1] = static_cast<float>(std::cos(h));
        car.life = 100.0f;
        car.UpdateOutline();
    }

    // A traffic car of the car body's outline at (x, y), proposing to move to (x, y +
    // ahead) along heading 0 or to stay where it is.
    KAiCar& AddTrafficCar(float x, float y, float heading, float mass, float ahead = 0.0f) {
        const int i = traffic.count++;
        KAiCar& ai = traffic.cars[i];
        trafficDescs[i].mass = mass;
        ai.desc = &trafficDescs[i];
        ai.bodyModel = &models.models[TinyTown::body];
        ai.outline = new KEdge[4];
        ai.active = true;
        ai.pos[0] = ai.nextPos[0] = x;
        ai.pos[1] = y;
        ai.nextPos[1] = y + ahead;
        ai.pos[2] = ai.nextPos[2] = 0.0f;
        ai.heading = heading;
        ai.speed = 7.0f;
        ai.UpdateOutline();
        return ai;
    }

    // A placed object with a world outline; objects are filed by cell, so the outline
    // goes to wherever the object landed.
    void AddObject(float x, float y, const Points& outline) {
        town.AddObject(x, y);
        outlines.push_back(EdgesOf(outline));
        placed.push_back({x, y});
        for (size_t k = 0; k < placed.size(); ++k)
            for (uint32_t i = 0; i < gameMap.objectCount; ++i)
                if (gameMap.objects[i].x == placed[k][0] && gameMap.objects[i].y == placed[k][1]) {
                    gameMap.objectEdges[i] = outlines[k].data();
                    gameMap.objectEdgeCount[i] = static_cast<int32_t>(outlines[k].size());
                }
    }

    BoxRecorder boxes;
    TinyTown town;
    KCar car;
    KCollisionQuery query;
    float bodyOutline[4][2] = {{-1.0f, -2.5f}, {1.0f, -2.5f}, {1.0f, 2.5f}, {-1.0f, 2.5f}};
    KCarDesc trafficDescs[4] = {};
    std::vector<KEdge> carEdges;
    std::vector<std::vector<KEdge>> outlines;
    std::vector<std::array<float, 2>> placed;
};

struct CellCase {
    const char* what;
    float x, y;
    int quadrant;
    std::vector<int> cells;
};

TEST_F(CollisionQueryTest, FindCellsListsTheOwnCellAndTheNeighboursTowardsTheQuadrant) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<CellCase> cases = {
        {"x + 2000 = 125 is the smaller-x half", -1875.0f, -1800.0f, 2, {0, 16}},
        {"x + 2000 = 125.1 is the larger-x half", -1874.9f, -1800.0f, 3, {0, 16, 17, 1}},
        {"x + 2000 = 500 is the larger-x half of cell 2", -1500.0f, -1900.0f, 1, {2, 3}},
        {"cell 0, quadrant 0", -1950.0f, -1950.0f, 0, {0}},
        {"inside the grid, quadrant 0", 10.0f, 10.0f, 0, {136, 120, 119, 135}},
        {"last column, quadrant 1", 1990.0f, 10.0f, 1, {143, 127}},
        {"last column, quadrant 3", 1990.0f, 200.0f, 3, {143, 159}},
        {"top row, quadrant 2", 10.0f, 1990.0f, 2, {248, 247}},
        {"outside the town", 2000.0f, 10.0f, 0, {}},
        {"not a number", nan, 10.0f, 0, {}},
    };
    for (const CellCase& k : cases) {
        SCOPED_TRACE(k.what);
        query.pos[0] = k.x;
        query.pos[1] = k.y;
        query.FindCells();
        if (!k.cells.empty()) {
            EXPECT_EQ(query.quadrant, k.quadrant);
        }
        EXPECT_EQ(std::vector<int>(query.cells, query.cells + query.cellCount), k.cells);
    }
    query.pos[0] = -1500.0f;
    query.pos[1] = -1900.0f;
    query.FindCells();
    EXPECT_EQ(query.cellX, 2u);
    EXPECT_FLOAT_EQ(query.offsetX, 250.0f);
}

struct EdgeCase {
    const char* what;
    float px, py, qx, qy;
    float angle;
};

TEST_F(CollisionQueryTest, WallAngleIsTheEdgeHeadingTakenTowardsPositiveY) {
    const EdgeCase cases[] = {
        {"along +x", 0, 0, 5, 0, 90.0f},   {"along -x", 5, 0, 0, 0, -90.0f},
        {"along +y", 0, 0, 0.01f, 5, 0.0f}, {"along -y", 0.01f, 5, 0, 0, 0.0f},
        {"up and right", 0, 0, 3, 3, -45.0f}, {"down and right", 0, 3, 3, 0, 45.0f},
    };
    for (const EdgeCase& k : cases) {
        SCOPED_TRACE(k.what);
        const KEdge p{k.px, k.py, 0, 0}, q{k.qx, k.qy, 0, 0};
        EXPECT_NEAR(EdgeAngle(p, q), k.angle, 0.2f);
    }
}

TEST_F(CollisionQueryTest, EdgesOfEqualSlopeNeverCross) {
    const std::vector<KEdge> a = EdgesOf({{0, 0}, {4, 2}}), b = EdgesOf({{1, 0.5f}, {3, 1.5f}});
    float x = 0, y = 0;
    EXPECT_FALSE(EdgesCross(a[0], a[1], b[0], b[1], x, y));
    const std::vector<KEdge> c = EdgesOf({{0, 2}, {4, 0}});
    ASSERT_TRUE(EdgesCross(a[0], a[1], c[0], c[1], x, y));
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
}

TEST_F(CollisionQueryTest, DrivingIntoAWallHitsItWithTheWallsAngle) {
    PlaceCar(10.0f, 10.0f, 0.0f, 10.0f);
    AddObject(10.0f, 16.0f, Box(6.0f, 12.0f, 14.0f, 20.0f));
    car.hitFromBehind = true; // left over from an earlier frame
    collisionQuery.TestPlayer(car);
    EXPECT_TRUE(collisionQuery.hit);
    EXPECT_EQ(collisionQuery.carHit, nullptr);
    EXPECT_FALSE(car.hitFromBehind);
    EXPECT_FLOAT_EQ(wallAngle, 90.0f);
    EXPECT_FLOAT_EQ(car.life, 99.5f) << "the response ran";
}

TEST_F(CollisionQueryTest, OnlyObstaclesWhoseBoundingCircleReachesTheCarAreTested) {
    struct {
        float radius;
        bool hit;
    } cases[] = {{2.9f, false}, {3.0f, true}}; // the object stands 6 from the car, whose radius is 3
    for (const auto& k : cases) {
        SCOPED_TRACE(k.radius);
        models.models[TinyTown::scenery].radius = k.radius;
        PlaceCar(10.0f, 10.0f, 0.0f);
        if (placed.empty()) AddObject(10.0f, 16.0f, Box(6.0f, 12.0f, 14.0f, 20.0f));
        collisionQuery.TestPlayer(car);
        EXPECT_EQ(collisionQuery.hit != 0, k.hit);
    }
}

TEST_F(CollisionQueryTest, ObjectsInTheNeighbourCellTowardsTheQuadrantAreFound) {
    struct {
        const char* what;
        float carX, y;
        float objectX;
    } cases[] = {
        {"car in the left edge of cell 136, object in cell 135", 0.5f, 10.0f, -1.5f},
        {"car in the right edge of cell 135, object in cell 136", -0.5f, 100.0f, 1.5f},
    };
    for (const auto& k : cases) AddObject(k.objectX, k.y + 2.0f, Box(k.objectX - 1.2f, k.y + 0.8f, k.objectX + 1.2f, k.y + 3.2f));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PlaceCar(k.carX, k.y, 0.0f);
        ASSERT_NE(KMapMesh::CellOf(k.carX, k.y), KMapMesh::CellOf(k.objectX, k.y + 2.0f));
        collisionQuery.TestPlayer(car);
        EXPECT_TRUE(collisionQuery.hit);
        EXPECT_FLOAT_EQ(wallAngle, 90.0f);
    }
}

// At heading 0 the car's sides are vertical; the outline builder's nudge keeps them
// crossable, so a side-swipe is not missed.
TEST_F(CollisionQueryTest, AParkedCarSideSwipedAtHeadingZeroIsHit) {
    PlaceCar(10.0f, 10.0f, 0.0f);
    town.AddParkedCar(11.8f, 13.5f);
    const std::vector<KEdge> parked = EdgesOf(Box(10.8f, 11.0f, 12.8f, 16.0f));
    gameMap.parkedEdges[0] = const_cast<KEdge*>(parked.data());
    gameMap.parkedEdgeCount[0] = 4;
    collisionQuery.TestPlayer(car);
    EXPECT_TRUE(collisionQuery.hit);
    EXPECT_EQ(collisionQuery.carHit, nullptr);
    EXPECT_NEAR(wallAngle, 90.0f, 1e-3);
    EXPECT_NEAR(collisionQuery.bestDistSq, 2.0f, 0.05f) << "the crossing at the car's front right";
    gameMap.parkedEdges[0] = nullptr;
}

// Obstacles met in the order given, as the passes meet them; a traffic car is only an
// address here, since its own record does not matter to the edge test.
struct Obstacle {
    bool trafficCar;
    Points outline;
};

struct BehindCase {
    const char* what;
    uint32_t gear;
    std::vector<Obstacle> obstacles;
    int keptCar;       // index of the obstacle kept as carHit, -1 for none
    bool hitFromBehind;
};

TEST_F(CollisionQueryTest, HitFromBehindFollowsTheKeptCrossing) {
    const Points wallAhead = Box(6.0f, 12.0f, 14.0f, 20.0f);  // crossings 5 (squared) away
    const Points carBehind = Box(8.0f, 3.0f, 12.0f, 7.8f);    // 5.84 away, behind
    const Points carAhead = Box(8.0f, 11.9f, 12.0f, 16.0f);   // 4.61 away, ahead
    const std::vector<BehindCase> cases = {
        {"a wall ahead nearer than a car touching the rear", 1, {{false, wallAhead}, {true, carBehind}}, -1, false},
        {"a car touching the rear alone", 1, {{true, carBehind}}, 0, true},
        {"the same in reverse", 0, {{true, carBehind}}, 0, false},
        {"rear-ending a car while another touches the rear", 1, {{true, carBehind}, {true, carAhead}}, 1, false},
    };
    char tokens[2];
    KAiCar* const cars[2] = {reinterpret_cast<KAiCar*>(&tokens[0]), reinterpret_cast<KAiCar*>(&tokens[1])};
    for (const BehindCase& k : cases) {
        SCOPED_TRACE(k.what);
        PlaceCar(10.0f, 10.0f, 0.0f);
        car.gear = k.gear;
        query.player = &car;
        query.playerMode = 1;
        query.pos[0] = 10.0f;
        query.pos[1] = 10.0f;
        query.heading = 0.0f;
        query.ownEdges = car.outline;
        query.ownEdgeCount = 4;
        query.hit = 0;
        query.bestDistSq = 10.0f;
        query.carPass = 0;
        query.carHit = nullptr;
        car.hitFromBehind = false;
        std::vector<std::vector<KEdge>> edges;
        for (size_t i = 0; i < k.obstacles.size(); ++i) {
            edges.push_back(EdgesOf(k.obstacles[i].outline));
            query.carPass = k.obstacles[i].trafficCar ? 1 : 0;
            query.otherCar = cars[i];
            query.otherEdges = edges.back().data();
            query.otherEdgeCount = 4;
            query.TestEdges();
        }
        EXPECT_TRUE(query.hit);
        EXPECT_EQ(query.carHit, k.keptCar < 0 ? nullptr : cars[k.keptCar]);
        EXPECT_EQ(car.hitFromBehind, k.hitFromBehind);
    }
}

// The player's car 5 long drives at 10 m/s into the back of a traffic car 0.1 into it:
// the traffic car is stopped and shoved along the player's way by the ratio of the
// masses, the player takes the hit.
TEST_F(CollisionQueryTest, RearEndingATrafficCarShovesItByTheMassRatio) {
    struct {
        float theirMass, shove;
    } cases[] = {{730.0f, 0.2f}, {2920.0f, 0.05f}, {0.0f, 0.0f}};
    town.desc.mass = 1460.0f;
    frameTime = 0.1f;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.theirMass);
        traffic.ReleaseAll();
        PlaceCar(10.0f, 10.0f, 0.0f, 10.0f);
        KAiCar& ai = AddTrafficCar(10.0f, 14.9f, 0.0f, k.theirMass);
        ai.nextPos[1] = 15.0f; // it was moving on
        collisionQuery.TestPlayer(car);
        EXPECT_EQ(collisionQuery.carHit, &ai);
        EXPECT_FALSE(car.hitFromBehind);
        EXPECT_EQ(ai.speed, 0.0f);
        EXPECT_FLOAT_EQ(ai.nextPos[0], 10.0f);
        EXPECT_NEAR(ai.nextPos[1], 14.9f + k.shove, 1e-5f) << "put back, then shoved";
        EXPECT_NEAR(ai.outline[0].y, 14.9f + k.shove - 2.5f, 1e-4f) << "its outline follows";
        EXPECT_FLOAT_EQ(car.life, 99.5f);
        EXPECT_FLOAT_EQ(car.candPos[1], 10.0f);
    }
}

// A traffic car runs into the back of the standing player: found by the player's test,
// harmless to the player, the traffic car stopped and not shoved. In reverse the player
// drives towards it, so the hit counts.
TEST_F(CollisionQueryTest, ATrafficCarRunningIntoThePlayersBackIsAHitFromBehind) {
    struct {
        uint32_t gear;
        bool fromBehind;
    } cases[] = {{1, true}, {0, false}};
    town.desc.mass = 1460.0f;
    frameTime = 0.1f;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.gear);
        traffic.ReleaseAll();
        PlaceCar(10.0f, 10.0f, 0.0f, 0.0f);
        car.gear = k.gear;
        KAiCar& ai = AddTrafficCar(10.0f, 5.1f, 0.0f, 730.0f);
        collisionQuery.TestTraffic(traffic);
        EXPECT_EQ(ai.speed, 7.0f) << "traffic never tests against the player";
        collisionQuery.TestPlayer(car);
        EXPECT_EQ(collisionQuery.carHit, &ai);
        EXPECT_EQ(car.hitFromBehind, k.fromBehind);
        EXPECT_EQ(ai.speed, 0.0f);
        EXPECT_FLOAT_EQ(ai.nextPos[1], 5.1f) << "not shoved: it lies behind the way of travel";
    }
}

TEST_F(CollisionQueryTest, ATrafficCarIsPutBackOnlyForWhatLiesAhead) {
    models.models[TinyTown::scenery].radius = 6.0f;
    // Each car proposes to move 0.5 on; the first meets a wall with its front, the
    // second has a wall touching its back.
    AddObject(10.0f, 16.9f, Box(6.0f, 12.9f, 14.0f, 20.9f));
    AddObject(60.0f, 4.1f, Box(56.0f, 0.1f, 64.0f, 8.1f));
    KAiCar& intoWall = AddTrafficCar(10.0f, 10.0f, 0.0f, 1000.0f, 0.5f);
    KAiCar& wallBehind = AddTrafficCar(60.0f, 10.0f, 0.0f, 1000.0f, 0.5f);
    collisionQuery.TestTraffic(traffic);
    EXPECT_EQ(intoWall.speed, 0.0f);
    EXPECT_FLOAT_EQ(intoWall.nextPos[1], 10.0f);
    EXPECT_EQ(wallBehind.speed, 7.0f);
    EXPECT_FLOAT_EQ(wallBehind.nextPos[1], 10.5f);
}

// Two traffic cars nose to tail: the one behind is put back, the one ahead drives on.
// At heading 0 their sides are vertical edges, kept crossable by the outline's nudge.
TEST_F(CollisionQueryTest, TrafficCarsStopForTrafficAheadAndSideSwipesAreFound) {
    KAiCar& behind = AddTrafficCar(10.0f, 10.0f, 0.0f, 1000.0f, 0.2f);
    KAiCar& ahead = AddTrafficCar(10.0f, 15.1f, 0.0f, 1000.0f, 0.1f);
    collisionQuery.TestTraffic(traffic);
    EXPECT_EQ(behind.speed, 0.0f);
    EXPECT_FLOAT_EQ(behind.nextPos[1], 10.0f);
    EXPECT_EQ(ahead.speed, 7.0f);
    EXPECT_FLOAT_EQ(ahead.nextPos[1], 15.2f);

    traffic.ReleaseAll();
    PlaceCar(10.0f, 10.0f, 0.0f, 5.0f);
    KAiCar& beside = AddTrafficCar(11.8f, 13.5f, 0.0f, 1000.0f);
    collisionQuery.TestPlayer(car);
    EXPECT_EQ(collisionQuery.carHit, &beside);
}

} // namespace
