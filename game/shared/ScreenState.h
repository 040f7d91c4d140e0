// The screen state and the requests to change it, which the key handlers, the missions
// and the screens make and the frame carries out at the start of the next frame.
#pragma once

enum GameStateId {
    STATE_START_LOGO = 0,
    STATE_MAIN_MENU = 1,
    STATE_MISSION_SELECT = 2,
    STATE_DRIVING = 3,
    STATE_ABOUT = 4,
    STATE_END_LOGO = 5,
    STATE_QUIT = 6,
};

extern int gameState;
extern int nextState;
extern bool stateChange;

// Takes effect at the start of the next frame; a later request replaces an earlier one.
void RequestState(int state);
