#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ModelList.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/town/Map.h"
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
        car.heading = car.prevHeading = car.nextHeading = heading;
        car.speed = car.wheelSpeed = speed;
        car.life = 100.0f;
        car.UpdateOutline();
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

} // namespace
