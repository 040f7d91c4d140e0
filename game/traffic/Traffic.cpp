#include "game/traffic/Traffic.h"

#include <cmath>

#include "engine/Boxes.h"
#include "engine/GameValues.h"
#include "engine/Model.h"
#include "engine/Geometry.h"
#include "game/shared/CameraValues.h"
#include "game/shared/Settings.h"
#include "game/town/Map.h"

namespace {

float DistanceToPlayerSq(const float pos[3]) { return DistanceSq2D(pos, playerX, playerY); }

const double degreesPerRadian = 57.29577951308232;
// The view's half-width on the ground, widened for the corners of a view pitched down
// by up to levelViewPitch below level, and the room a car's shadow takes beside it.
const double viewHalfAngle = 40.0;
const double levelViewPitch = 20.0;
const float shadowRoom = 4.0f;

} // namespace

KTraffic::KTraffic() : count(0), spawnIndex(0), turnIndex(0), spawnRadiusSq(490000.0f) {}

bool KTraffic::SetCount(int n) {
    if (n > capacity) {
        ShowError("Bandoma sukurti per daug AI automobiliu! Bandoma sukurti: %i, leidziama maks.: %i", n, capacity);
        return false;
    }
    count = n;
    return true;
}

// The look-ahead point runs some 200 ahead of the player, so a start up to 900 from
// the player would lie in the ring around it; a car placed there would be moved again
// in the very next frame. The start must also lie within the distance at which cars
// are kept.
bool KTraffic::FindSpawnPoint() {
    for (uint32_t r = 0; r < gameMap.roadCount; ++r) {
        const KRoad& road = gameMap.roads[r];
        const float d2 = DistanceSq2D(road.x1, road.y1, lookAheadX, lookAheadY);
        if (!(nearestSpawnShare * spawnRadiusSq < d2 && d2 < spawnRadiusSq)) continue;
        if (DistanceSq2D(road.x1, road.y1, playerX, playerY) > spawnRadiusSq) continue;
        if (StartIsTaken(road.x1, road.y1)) continue;
        spawnIndex = static_cast<int>(r);
        return true;
    }
    return false;
}

// Inactive cars count too, at the place where they were constructed. So does the
// player's car: in play no start near it qualifies, as the look-ahead point runs ahead
// of it, but in the first frame of a drive the point is still the last drive's.
bool KTraffic::StartIsTaken(float x, float y) const {
    if (DistanceSq2D(x, y, playerX, playerY) < startClearanceSq) return true;
    for (int i = 0; i < count; ++i)
        if (DistanceSq2D(cars[i].pos, x, y) < startClearanceSq) return true;
    return false;
}

// Each car is placed before the next slot searches, so cars placed in one frame start
// at different roads.
void KTraffic::Update() {
    for (int i = 0; i < count; ++i) {
        KAiCar& car = cars[i];
        if (car.active) {
            if (DistanceToPlayerSq(car.pos) > spawnRadiusSq && FindSpawnPoint()) car.Respawn(spawnIndex);
        } else if (FindSpawnPoint()) {
            car.Create(spawnIndex);
        }
        car.Update();
    }
}

void KTraffic::ClearAround(float x, float y, float reach) {
    for (int i = 0; i < count; ++i) {
        KAiCar& car = cars[i];
        if (!car.active) continue;
        const float within = reach + (car.bodyModel ? car.bodyModel->radius : 0.0f);
        if (DistanceSq2D(car.pos, x, y) >= within * within) continue;
        if (FindSpawnPoint()) car.Respawn(spawnIndex);
        else car.Release();
    }
}

void KTraffic::PostUpdate() {
    if (count > 0) HandOverRightOfWay();
    // Every frame, cars or not, so each intersection is examined once in so many frames.
    if (++turnIndex >= static_cast<int>(gameMap.intersectionCount)) turnIndex = 0;
    for (int i = 0; i < count; ++i) cars[i].CommitMove();
}

// A holder that has stood for a second at the intersection of this frame hands its
// right of way to the waiting car nearest its road end. The lock byte stays set: the
// right of way moves, the intersection stays taken. A holder still moving ends the
// scan at once, wherever it comes in slot order.
void KTraffic::HandOverRightOfWay() {
    KAiCar* holder = nullptr;
    KAiCar* waiter = nullptr;
    float nearestSq = farthestWaiterSq;
    for (int i = 0; i < count; ++i) {
        KAiCar& car = cars[i];
        if (!car.active || car.endIntersection != turnIndex || !car.nearEnd) continue;
        if (car.holdsIntersection) {
            if (car.standTime < holderPatience) return;
            holder = &car;
        } else if (car.endDistSq < nearestSq) {
            nearestSq = car.endDistSq;
            waiter = &car;
        }
    }
    if (!holder || !waiter) return;
    holder->holdsIntersection = false;
    waiter->holdsIntersection = true;
    waiter->SetGo();
}

// A car wholly outside the camera's field of view, with room for its shadow, changes
// nothing in the picture, so it is not sent to be drawn and clipped. The test is made on
// the ground, for views near level as the chase camera's are; any other view draws all.
// The view runs from the eye to the look-at point, as the renderer looks: the published
// yaw names the opposite heading for a view exactly along -y or along +x.
bool KTraffic::OutOfView(const KAiCar& car) {
    if (std::fabs(cameraPitch - 90.0f) > levelViewPitch) return false;
    const double toX = lookAtX - cameraX, toY = lookAtY - cameraY;
    const double length = std::sqrt(toX * toX + toY * toY);
    if (!(length > 0.0)) return false;
    const double viewX = toX / length, viewY = toY / length;
    const double dx = car.pos[0] - cameraX, dy = car.pos[1] - cameraY;
    const double ahead = dx * viewX + dy * viewY, across = std::fabs(dx * viewY - dy * viewX);
    const double room = (car.bodyModel ? car.bodyModel->radius : 0.0f) + shadowRoom;
    const double half = viewHalfAngle / degreesPerRadian;
    return ahead < -room || across > ahead * std::tan(half) + room / std::cos(half);
}

void KTraffic::Draw() {
    for (int i = 0; i < count; ++i) {
        KAiCar& car = cars[i];
        if (OutOfView(car)) continue;
        const float d2 = DistanceToPlayerSq(car.pos);
        if (d2 < lodNear2)
            car.DrawNear();
        else if (d2 < lodFar2)
            car.DrawMedium();
        else if (car.active)
            car.DrawFar();
    }
}

void KTraffic::DrawShadowCasters() {
    for (int i = 0; i < count; ++i)
        if (DistanceToPlayerSq(cars[i].pos) < lodNear2 && !OutOfView(cars[i])) cars[i].DrawShadowCaster();
}

void KTraffic::DrawBlobShadows() {
    for (int i = 0; i < count; ++i)
        if (cars[i].active) cars[i].DrawBlobShadow();
}

void KTraffic::ReleaseAll() {
    for (int i = 0; i < count; ++i)
        if (cars[i].active) cars[i].Release();
    count = 0;
}
