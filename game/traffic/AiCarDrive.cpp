// A traffic car's frame: the distance to its road's end, standing and the horn, the
// intersection lock, the turn into the next road, the speed and the proposed move.
#include "game/traffic/AiCar.h"

#include <cmath>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "engine/Model.h"
#include "game/town/Map.h"

namespace {

const float acceleration = 5.0f; // and braking, metres per second squared
const float standingStep = 0.01f; // a car that moved less in its last frame stands

} // namespace

void KAiCar::Update() {
    if (!active) return;
    const float ft = frameTime;
    endDistSq = DistanceSq2D(pos, roadRec->x2, roadRec->y2);
    nearEnd = endDistSq < nearEndDistSq;
    SoundHornWhenWaiting(ft);
    if (nearEnd && !turning) TakeLock();
    const bool arc = TurnsOnArc();
    if (!turning && endDistSq < turnStartDistSq) StartTurn(arc);
    if (turning) FollowTurn(arc, ft);
    if (go && targetSpeed > speed)
        speed += acceleration * ft;
    else
        speed -= acceleration * ft;
    Integrate();
}

void KAiCar::SoundHornWhenWaiting(float ft) {
    if (distMoved < standingStep) {
        standTime += ft;
        hornTimer += ft;
    } else {
        standTime = hornTimer = 0.0f;
    }
    if (hornTimer <= hornDelay) return;
    hornTimer = 0.0f;
    hornDelay = NewHornDelay();
    horn.Play();
}

// A car holding the lock already has nothing to do here.
void KAiCar::TakeLock() {
    if (holdsIntersection) return;
    uint8_t& busy = gameMap.intersectionBusy[endIntersection];
    if (busy) {
        go = false;
        return;
    }
    go = true;
    holdsIntersection = true;
    busy = 1;
}

void KAiCar::ReleaseLock() {
    holdsIntersection = false;
    gameMap.intersectionBusy[endIntersection] = 0;
}

void KAiCar::StartTurn(bool arc) {
    if (arc)
        steer = turnDir * 100.0f / turnRadius;
    else
        heading = Heading(roadRec->x2, roadRec->y2, nextRoadRec->x1, nextRoadRec->y1);
    turning = true;
}

// The heading turns by the angle the chord driven in this frame subtends at the centre.
// A frame so long that the chord would exceed the diameter turns it by half a circle.
void KAiCar::FollowTurn(bool arc, float ft) {
    if (arc) {
        const double chord = std::fmin(static_cast<double>(ft) * speed * 0.5 / turnRadius, 1.0);
        heading += static_cast<float>(turnDir * std::asin(chord) * 360.0 / M_PI);
    }
    if (DistanceSq2D(pos, turnTarget[0], turnTarget[1]) < turnEndDistSq || PassedTurnTarget()) FinishTurn();
}

// The arc is driven in steps that start where the car met its road's end and turn by
// the heading of the step's end: the driven circle lies a little off the computed one,
// the more so on a wide arc, a short road or a slow frame, and may pass the target just
// beyond the distance that ends the turn. Such a car would circle in the intersection
// for ever, holding its lock; one that has just gone past the target ends its turn.
bool KAiCar::PassedTurnTarget() const {
    const float dx = pos[0] - turnTarget[0], dy = pos[1] - turnTarget[1];
    if (dx * dx + dy * dy >= passedTargetDistSq) return false;
    const double h = nextRoadRec->heading * M_PI / 180.0;
    return dx * -std::sin(h) + dy * std::cos(h) >= 0.0;
}

// The lock byte is cleared whether or not this car still holds the lock: the pool may
// have handed it to a waiting car, which then drives on under an open byte.
void KAiCar::FinishTurn() {
    heading = Heading(pos[0], pos[1], nextRoadRec->x2, nextRoadRec->y2);
    turning = false;
    ReleaseLock();
    steer = 0.0f;
    targetSpeed = topSpeed;
    road = nextRoad;
    PickNextRoad();
}

void KAiCar::Integrate() {
    speed = std::fmin(std::fmax(speed, 0.0f), topSpeed);
    while (heading > 180.0f) heading -= 360.0f;
    while (heading < -180.0f) heading += 360.0f;
    const double radians = heading * M_PI / 180.0;
    dir[0] = static_cast<float>(-std::sin(radians));
    dir[1] = static_cast<float>(std::cos(radians));
    const float ft = frameTime;
    nextPos[0] += speed * dir[0] * ft;
    nextPos[1] += speed * dir[1] * ft;
    if (wheelModel && wheelModel->radius > 0.0f) wheelSpin += distMoved * 57.29577951308232f / wheelModel->radius;
    UpdateOutline();
}

