#include "game/car/CollisionQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"
#include "engine/ModelList.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDesc.h"
#include "game/town/Map.h"
#include "game/traffic/Traffic.h"

float wallAngle = 0.0f;

namespace {

const double degreesPerRadian = 57.29577951308232;
const float townEdge = KMapMesh::mapEdge;
const float cellSize = KMapMesh::cellSize;
const float halfCell = 125.0f;
const int gridSize = KMapMesh::gridSize;
const float behindPlayer = 120.0f;

float ModelRadius(int32_t index) {
    if (index < 0 || index >= KModelList::capacity) return 0.0f;
    return models.models[index].radius;
}

bool InRange(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Grid column or row of a coordinate; false outside the town (or not a number), where
// nothing is tested.
bool GridCoordinate(float v, uint32_t& out) {
    const float shifted = v + townEdge;
    if (!(shifted >= 0.0f && shifted < 2.0f * townEdge)) return false;
    out = static_cast<uint32_t>(static_cast<int>(shifted)) / static_cast<uint32_t>(cellSize);
    return out < static_cast<uint32_t>(gridSize);
}

} // namespace

bool EdgesCross(const KEdge& p1, const KEdge& q1, const KEdge& p2, const KEdge& q2, float& x, float& y) {
    if (p1.slope == p2.slope) return false;
    x = (p2.intercept - p1.intercept) / (p1.slope - p2.slope);
    // Written so that a NaN crossing (an edge without a finite slope) fails too.
    if (!InRange(x, p1.x, q1.x) || !InRange(x, p2.x, q2.x)) return false;
    y = p2.intercept + p2.slope * x;
    return true;
}

float EdgeAngle(const KEdge& p, const KEdge& q) {
    const double dx = static_cast<double>(q.x) - p.x;
    const double dy = static_cast<double>(q.y) - p.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0)) return 0.0f;
    const double ratio = std::max(-1.0, std::min(1.0, dx / length));
    const double angle = std::asin(ratio) * degreesPerRadian;
    return static_cast<float>(q.y > p.y ? -angle : angle);
}

KCollisionQuery::KCollisionQuery()
    : player(nullptr), aiCar(nullptr), otherCar(nullptr), carHit(nullptr), quadrant(0), cells{}, cellCount(0),
      offsetX(0.0f), offsetY(0.0f), cellX(0), cellY(0), pos{}, heading(0.0f), ownEdgeCount(0),
      otherEdgeCount(0), otherEdges(nullptr), ownEdges(nullptr), hit(0), carPass(0), bestDistSq(0.0f),
      playerMode(0), keptBehind(0), crossings(0), radiusSum(0.0f), centreDistSq(0.0f) {}

// Traffic cars never test against the player car: a meeting of the two is found by the
// player's test.
void KCollisionQuery::TestTraffic(KTraffic& pool) {
    playerMode = 0;
    for (int i = 0; i < pool.count; ++i) {
        KAiCar& car = pool.cars[i];
        if (!car.active) continue;
        aiCar = &car;
        hit = 0;
        for (int a = 0; a < 3; ++a) pos[a] = car.nextPos[a];
        heading = car.heading;
        ownEdges = car.outline;
        ownEdgeCount = car.EdgeCount();
        FindCells();
        TestCar();
    }
    aiCar = nullptr;
}

void KCollisionQuery::TestPlayer(KCar& car) {
    player = &car;
    aiCar = nullptr;
    for (int a = 0; a < 3; ++a) pos[a] = car.candPos[a];
    heading = car.heading;
    car.hitFromBehind = false;
    hit = 0;
    playerMode = 1;
    ownEdges = car.outline;
    ownEdgeCount = car.outline ? car.outlineCount : 0;
    FindCells();
    TestCar();
}

void KCollisionQuery::FindCells() {
    cellCount = 0;
    offsetX = WrapDown(pos[0] + townEdge, cellSize);
    offsetY = WrapDown(pos[1] + townEdge, cellSize);
    quadrant = (offsetX > halfCell ? 1 : 0) + (offsetY > halfCell ? 2 : 0);
    if (!GridCoordinate(pos[0], cellX) || !GridCoordinate(pos[1], cellY)) return;
    AddCell(static_cast<int>(cellY * gridSize + cellX));
    static const int steps[4][3][2] = {
        {{0, -1}, {-1, -1}, {-1, 0}},
        {{0, -1}, {1, -1}, {1, 0}},
        {{-1, 0}, {-1, 1}, {0, 1}},
        {{0, 1}, {1, 1}, {1, 0}},
    };
    for (const auto& step : steps[quadrant]) AddNeighbour(step[0], step[1]);
}

// A neighbour past the grid's edge is not listed, so no row wraps round.
void KCollisionQuery::AddNeighbour(int columnStep, int rowStep) {
    const int column = static_cast<int>(cellX) + columnStep;
    const int row = static_cast<int>(cellY) + rowStep;
    if (column < 0 || column >= gridSize || row < 0 || row >= gridSize) return;
    AddCell(row * gridSize + column);
}

void KCollisionQuery::AddCell(int cell) {
    if (cell < 0 || cell >= KMapMesh::cellCount || cellCount >= 4) return;
    cells[cellCount++] = cell;
}

void KCollisionQuery::TestCar() {
    const KModel* ownBody = playerMode ? (player ? player->bodyModel : nullptr) : (aiCar ? aiCar->bodyModel : nullptr);
    const float ownRadius = ownBody ? ownBody->radius : 0.0f;
    carPass = 0;
    keptBehind = 0;
    // A crossing farther than this from the car's position is never a hit.
    bestDistSq = ownRadius * ownRadius + 1.0f;
    TestObjects(ownRadius);
    TestParkedCars(ownRadius);
    carHit = nullptr;
    carPass = 1;
    TestTrafficCars(ownRadius);
    if (!hit) return;
    if (playerMode)
        player->OnCollision(carHit);
    else if (aiCar->active)
        aiCar->RevertMove();
}

void KCollisionQuery::TestObjects(float ownRadius) {
    for (int k = 0; k < cellCount; ++k) {
        const int c = cells[k];
        const uint32_t first = gameMap.cellFirstObject[c];
        for (uint32_t i = first; i < first + gameMap.cellObjectCount[c] && i < gameMap.objectCount; ++i) {
            const KMapObject& object = gameMap.objects[i];
            const bool knownType = object.type >= 0 && static_cast<uint32_t>(object.type) < gameMap.typeCount;
            const float radius = knownType ? ModelRadius(gameMap.typeModel[object.type]) : 0.0f;
            TestObstacle(gameMap.objectEdges[i], gameMap.objectEdgeCount[i], object.x, object.y, radius, ownRadius);
        }
    }
}

void KCollisionQuery::TestParkedCars(float ownRadius) {
    for (int k = 0; k < cellCount; ++k) {
        const int c = cells[k];
        const uint32_t first = gameMap.cellFirstParked[c];
        for (uint32_t i = first; i < first + gameMap.cellParkedCount[c] && i < gameMap.parkedCount; ++i) {
            const KParkedCar& parked = gameMap.parkedCars[i];
            const KCarDesc* desc = gameMap.parkedDesc[i];
            const float radius = desc ? ModelRadius(desc->bodyModel) : 0.0f;
            TestObstacle(gameMap.parkedEdges[i], gameMap.parkedEdgeCount[i], parked.x, parked.y, radius, ownRadius);
        }
    }
}

// The outline a traffic car was last given: a car put back earlier in this frame is
// met where it wanted to go.
void KCollisionQuery::TestTrafficCars(float ownRadius) {
    for (int i = 0; i < traffic.count; ++i) {
        KAiCar& car = traffic.cars[i];
        if (!car.active || &car == aiCar || car.EdgeCount() <= 0) continue;
        otherCar = &car;
        const float radius = car.bodyModel ? car.bodyModel->radius : 0.0f;
        TestObstacle(car.outline, car.EdgeCount(), car.nextPos[0], car.nextPos[1], radius, ownRadius);
    }
}

// Edges are only tested when the two bounding circles meet. Compared squared: this
// runs for every obstacle of four cells for each of 65 cars in every frame.
void KCollisionQuery::TestObstacle(const KEdge* edges, int edgeCount, float x, float y, float radius,
                                   float ownRadius) {
    if (!edges || edgeCount <= 0) return;
    radiusSum = radius + ownRadius;
    const float dx = x - pos[0], dy = y - pos[1];
    centreDistSq = dx * dx + dy * dy;
    if (!(radiusSum * radiusSum >= centreDistSq)) return;
    otherEdges = edges;
    otherEdgeCount = edgeCount;
    TestEdges();
}

// On equal distances the first crossing found wins: own edges outside, obstacle edges
// inside.
void KCollisionQuery::TestEdges() {
    if (!ownEdges || !otherEdges) return;
    crossings = 0;
    for (int i = 0; i < ownEdgeCount; ++i) {
        const KEdge& p1 = ownEdges[i];
        const KEdge& q1 = ownEdges[(i + 1) % ownEdgeCount];
        for (int j = 0; j < otherEdgeCount; ++j) {
            const KEdge& p2 = otherEdges[j];
            const KEdge& q2 = otherEdges[(j + 1) % otherEdgeCount];
            float x, y;
            if (!EdgesCross(p1, q1, p2, q2, x, y)) continue;
            ++crossings;
            // A traffic car does not stop for what lies behind it.
            if (!playerMode && std::fabs(AngleDiff(Heading(pos[0], pos[1], x, y), heading)) > 90.0f) continue;
            KeepCrossing(x, y, p2, q2);
        }
    }
}

// Whether the kept hit is a traffic car behind the player is decided by the kept
// crossing itself: a car touching the rear must not cancel the response to a nearer
// wall or car ahead.
void KCollisionQuery::KeepCrossing(float x, float y, const KEdge& p2, const KEdge& q2) {
    const float dx = x - pos[0];
    const float dy = y - pos[1];
    const float distSq = dx * dx + dy * dy;
    if (!(bestDistSq > distSq)) return;
    bestDistSq = distSq;
    wallAngle = EdgeAngle(p2, q2);
    hit = 1;
    if (carPass) carHit = otherCar;
    keptBehind = carPass && IsBehindPlayer(x, y) ? 1 : 0;
    if (playerMode && player) player->hitFromBehind = keptBehind != 0;
}

// In reverse the car drives towards what lies behind it, so nothing there is spared.
bool KCollisionQuery::IsBehindPlayer(float x, float y) const {
    if (!playerMode || !player || player->gear == 0) return false;
    return std::fabs(AngleDiff(Heading(pos[0], pos[1], x, y), heading)) > behindPlayer;
}
