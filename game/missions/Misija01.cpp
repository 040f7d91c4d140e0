/*
 * Runs the first mission. Start sets up a 60-second count-down clock shown as m:ss and an owned
 * zone centre, once only. Restart rewinds the clock and starts it each time the mission is chosen.
 * Update then checks the committed car position against the zone every frame.
 */
#include "game/missions/Misija01.h"

#include "game/car/Car.h"

namespace {

const float timeLimit = 60.0f;
const float zoneX = -1359.0f;
const float zoneY = 206.0f;
const float zoneRadius = 15.0f;

} // namespace

void KMisija01::Start() {
    if (started) return;
    won = false;
    state = MISSION_RESET;
    // Counting down in minute format; Set leaves the clock stopped, and Restart starts it.
    timer.Set(timeLimit, false, true);
    // A flat test, so the car's height is ignored; a radius of 15 gives radius2 225.
    zone.SetOwnPoint(zoneX, zoneY, 0.0f, zoneRadius, false);
    started = true;
}

void KMisija01::Restart() {
    if (!started) return;
    won = false;
    state = MISSION_RESET;
    timer.Reset();
    timer.Start();
}

void KMisija01::Update() {
    timer.Update();
    zone.UpdateBlink();
    if (state == MISSION_RESET) state = MISSION_RUNNING;
    // The mission runs before the car moves: this is the position committed last frame.
    if (zone.ContainsPoint(playerCar.pos)) {
        won = true;
        state = MISSION_DECIDED;
    }
    if (timer.finished) {
        won = false;
        state = MISSION_DECIDED;
    }
    // DECIDED lasts only to here, so the mission list sees FINISHED in the same frame.
    if (state == MISSION_DECIDED) state = MISSION_FINISHED;
}

void KMisija01::DrawHud() { timer.Draw(); }

void KMisija01::DrawMap() { zone.DrawMarker(); }

void KMisija01::Release() {
    if (!started) return;
    zone.Clear();
    started = false;
}
