// The collision tester: a car at its proposed position against the obstacles near it
// (placed objects and parked cars of up to four grid cells, then the traffic cars).
// Obstacles and cars are closed outlines of KEdge; a hit is a crossing of one of the
// car's edges with one of an obstacle's. The nearest crossing is kept, the angle of the
// obstacle edge it lies on goes to wallAngle, and the car is handed to its response.
#pragma once

#include <cstdint>

#include "game/town/Edge.h"

class KAiCar;
class KCar;
class KTraffic;

class KCollisionQuery {
public:
    KCar* player;
    KAiCar* aiCar;    // the traffic car under test; null during the player's test
    KAiCar* otherCar; // the traffic car whose outline the car pass is testing
    KAiCar* carHit;   // owner of the nearest hit, null when it is not a traffic car
    int quadrant;     // +1 for the larger-x half of the cell, +2 for the larger-y half
    int cells[4];     // own cell first, then the neighbours towards the quadrant
    int cellCount;
    float offsetX, offsetY; // position within the cell
    uint32_t cellX, cellY;
    float pos[3];
    float heading;
    int ownEdgeCount, otherEdgeCount;
    const KEdge* otherEdges;
    const KEdge* ownEdges;
    uint8_t hit;
    uint8_t carPass; // the obstacle under test is a traffic car
    float bestDistSq;
    uint8_t playerMode;
    uint8_t keptBehind; // the nearest crossing so far lies behind the player (car pass)
    int crossings;
    float radiusSum;
    float centreDistSq;

    KCollisionQuery();

    // Every active traffic car at its next position; a car that hits is put back.
    void TestTraffic(KTraffic& pool);
    // The player car at its proposed position; a hit goes to its collision response.
    void TestPlayer(KCar& car);
    void FindCells();
    void AddCell(int cell);
    void TestCar();
    void TestEdges();

private:
    void AddNeighbour(int columnStep, int rowStep);
    void TestObjects(float ownRadius);
    void TestParkedCars(float ownRadius);
    void TestTrafficCars(float ownRadius);
    void TestObstacle(const KEdge* edges, int edgeCount, float x, float y, float radius, float ownRadius);
    void KeepCrossing(float x, float y, const KEdge& p2, const KEdge& q2);
    bool IsBehindPlayer(float x, float y) const;
};

extern KCollisionQuery collisionQuery;
// Heading of the obstacle edge crossed by the last kept hit, taken in the direction
// with the non-negative y component: -90..90.
extern float wallAngle;

// Where the lines of two edges cross, if the crossing lies within both edges' x
// ranges (inclusive). Edges of equal slope never cross.
bool EdgesCross(const KEdge& p1, const KEdge& q1, const KEdge& p2, const KEdge& q2, float& x, float& y);
// The heading of the edge from p to q, taken in the direction with y growing.
float EdgeAngle(const KEdge& p, const KEdge& q);
