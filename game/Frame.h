// One frame of the game and the screen-state machine.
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

typedef void (*StateCallback)();

extern int gameState;
extern int nextState;
extern bool stateChange;
extern StateCallback drawCallback;
extern StateCallback inputCallback;
extern float shadowMatrix[16]; // column-major projection onto z = 0 from lightPos

// Takes effect at the start of the next frame; a later request replaces an earlier one.
void RequestState(int state);

void RunFrame();

// The driving state's simulation of one frame, as RunFrame runs it.
void RunDrivingLogic();

// The planar shadow projection onto the ground plane from a point light.
void BuildShadowMatrix(const float light[4], float matrix[16]);
