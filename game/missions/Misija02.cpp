/*
 * Free driving keeps only its state bookkeeping. Update moves a reset mission to running, and
 * nothing ever marks it finished, so it never reports a result.
 */
#include "game/missions/Misija02.h"

void KMisija02::Start() {
    if (started) return;
    won = false;
    state = MISSION_RESET;
    started = true;
}

void KMisija02::Restart() {
    if (!started) return;
    state = MISSION_RESET;
    won = false;
}

void KMisija02::Update() {
    if (state == MISSION_RESET) state = MISSION_RUNNING;
}

void KMisija02::Release() { started = false; }
