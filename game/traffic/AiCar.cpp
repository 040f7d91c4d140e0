// A traffic car's placing on a road, its choice of the next road and the turn into it,
// its outline, revert, commit and release.
#include "game/traffic/AiCar.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/Boxes.h"
#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "engine/Model.h"
#include "engine/ModelList.h"
#include "game/cardesc/CarDescList.h"
#include "game/shared/CarResources.h"
#include "game/town/Map.h"
#include "game/town/WorldOutline.h"
#include "platform/random.h"

namespace {

// An entry of the model list, or null for an index outside the loaded models.
KModel* ModelAt(int32_t index) {
    if (index < 0 || index >= models.count) return nullptr;
    return &models.models[index];
}

} // namespace

float NewHornDelay() { return static_cast<float>(GameRand() % 5000) / 1000.0f + 5.0f; }

KAiCar::KAiCar()
    : desc(nullptr), pos{-10.0f, 3.0f, 0.0f}, nextPos{}, dir{}, bodyModel(nullptr), wheelModel(nullptr),
      outline(nullptr), endIntersection(0), road(0), nextRoad(0), roadRec(nullptr), nextRoadRec(nullptr),
      heading(0.0f), wheelSpin(0.0f), steer(0.0f), speed(0.0f), distMoved(0.0f), targetSpeed(0.0f),
      endDistSq(0.0f), standTime(0.0f), hornTimer(0.0f), hornDelay(NewHornDelay()), active(false), go(false),
      nearEnd(false), holdsIntersection(false), turning(false), turnCentre{}, turnRadius(0.0f), turnTarget{},
      turnDir(0.0f) {}

void KAiCar::Create(int r) {
    if (!PlaceOnRoad(r)) return;
    if (!horn.created) horn.Create(hornSound, pos, false);
    AllocateOutline();
    active = true;
    go = true;
}

void KAiCar::Respawn(int r) {
    if (holdsIntersection) ReleaseLock();
    if (!PlaceOnRoad(r)) return;
    delete[] outline;
    outline = nullptr;
    AllocateOutline();
    go = true;
}

bool KAiCar::PlaceOnRoad(int r) {
    KCarDesc* drawn = carDescs.RandomTrafficDesc();
    if (!drawn) return false;
    desc = drawn;
    bodyModel = ModelAt(desc->bodyModel);
    wheelModel = ModelAt(desc->wheelModel);
    road = r;
    PickNextRoad();
    // The body is lifted so that its wheel mounts sit at wheel-centre height.
    const float wheelRadius = wheelModel ? wheelModel->radius : 0.0f;
    const bool mounted = bodyModel && bodyModel->helpers && bodyModel->helperCount > 0;
    pos[0] = roadRec->x1;
    pos[1] = roadRec->y1;
    pos[2] = wheelRadius - (mounted ? bodyModel->helpers[0].pos[2] : 0.0f);
    for (int i = 0; i < 3; ++i) nextPos[i] = pos[i];
    heading = roadRec->heading;
    turning = holdsIntersection = nearEnd = false;
    steer = speed = standTime = hornTimer = distMoved = 0.0f;
    return true;
}

// A car whose outline cannot be allocated drives on without one: nothing hits it.
void KAiCar::AllocateOutline() {
    const int n = bodyModel && bodyModel->outline ? bodyModel->outlineCount : 0;
    if (n <= 0) return;
    outline = new (std::nothrow) KEdge[n];
    if (!outline) ShowError("Klaida kuriant AI automobili: klaida isskiriant atminti");
}

int KAiCar::EdgeCount() const { return outline && bodyModel ? bodyModel->outlineCount : 0; }

// Turns sharper than 150 degrees are not taken where another road leaves; an
// intersection that offers only such roads (which the town never has) gets the least
// sharp of them instead of an endless search.
void KAiCar::PickNextRoad() {
    roadRec = &gameMap.roads[road];
    endIntersection = static_cast<int>(gameMap.roadEnd[road]);
    const int first = static_cast<int>(gameMap.firstRoad[endIntersection]);
    const int n = static_cast<int>(gameMap.roadsPerIntersection[endIntersection]);
    const auto sharpness = [this](int r) { return std::fabs(AngleDiff(roadRec->heading, gameMap.roads[r].heading)); };
    if (n <= 1) {
        // A dead end, which the map reader refuses, would leave the car on its road.
        nextRoad = n == 1 ? first : road;
    } else {
        int leastSharp = first;
        for (int r = first + 1; r < first + n; ++r)
            if (sharpness(r) < sharpness(leastSharp)) leastSharp = r;
        if (sharpness(leastSharp) > sharpestTurn) {
            nextRoad = leastSharp;
        } else {
            do nextRoad = first + GameRand() % n;
            while (sharpness(nextRoad) > sharpestTurn);
        }
    }
    nextRoadRec = &gameMap.roads[nextRoad];
    ComputeTurn();
}

// A straight continuation aims at the next road's start and leaves the turn circle as
// it was; roads that have no corner between them (parallel, a U-turn) are driven so too.
void KAiCar::ComputeTurn() {
    const float turn = AngleDiff(roadRec->heading, nextRoadRec->heading);
    if (std::fabs(turn) > straightTurn) {
        const KTurnArc arc = ComputeTurnArc(turnTarget, *roadRec, gameMap.roadLines[road], *nextRoadRec,
                                            gameMap.roadLines[nextRoad]);
        if (std::isfinite(arc.centreX) && std::isfinite(arc.centreY) && arc.radius > 0.0f &&
            std::isfinite(arc.radius) && std::isfinite(turnTarget[0]) && std::isfinite(turnTarget[1])) {
            turnCentre[0] = arc.centreX;
            turnCentre[1] = arc.centreY;
            turnRadius = arc.radius;
            float side = Heading(roadRec->x2, roadRec->y2, arc.centreX, arc.centreY) - roadRec->heading;
            if (side > 180.0f)
                side -= 360.0f;
            else if (side < -180.0f)
                side += 360.0f;
            turnDir = side > 0.0f ? 1.0f : -1.0f;
            targetSpeed = std::fmin(std::fmax(turnRadius, 1.0f), topSpeed);
            return;
        }
        turnRadius = 0.0f; // no arc: see TurnsOnArc
    }
    turnTarget[0] = nextRoadRec->x1;
    turnTarget[1] = nextRoadRec->y1;
    targetSpeed = topSpeed;
}

bool KAiCar::TurnsOnArc() const {
    return std::fabs(AngleDiff(roadRec->heading, nextRoadRec->heading)) > straightTurn && turnRadius > 0.0f;
}

void KAiCar::UpdateOutline() {
    if (!active || EdgeCount() <= 0) return;
    PlaceOutline(bodyModel->outline, EdgeCount(), nextPos[0], nextPos[1], heading, outline);
}

void KAiCar::RevertMove() {
    if (!active) return;
    speed = 0.0f;
    for (int i = 0; i < 3; ++i) nextPos[i] = pos[i];
}

void KAiCar::CommitMove() {
    if (!active) return;
    distMoved = Distance2D(pos[0], pos[1], nextPos[0], nextPos[1]);
    for (int i = 0; i < 3; ++i) pos[i] = nextPos[i];
    horn.Update();
}

// A car taken out of use at a crossing gives its lock up, as a respawned one does, or no
// car would pass there again. A map already freed has no lock left to give up.
void KAiCar::Release() {
    if (!active) return;
    if (holdsIntersection && gameMap.intersectionBusy) ReleaseLock();
    delete[] outline;
    outline = nullptr;
    active = false;
    horn.Destroy();
}
