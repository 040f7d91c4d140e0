/*
 * Holds the current and the requested screen state, both starting at the start logo.
 */
#include "game/shared/ScreenState.h"

int gameState = STATE_START_LOGO;
int nextState = STATE_START_LOGO;
bool stateChange = false;

void RequestState(int state) {
    nextState = state;
    stateChange = true;
}
