// One frame of the game and the screen-state machine.
#pragma once

#include "game/shared/ScreenState.h"

typedef void (*StateCallback)();

extern StateCallback drawCallback;
extern StateCallback inputCallback;
extern float shadowMatrix[16]; // column-major projection onto z = 0 from lightPos

void RunFrame();

// The driving state's simulation of one frame, as RunFrame runs it.
void RunDrivingLogic();

// The planar shadow projection onto the ground plane from a point light.
void BuildShadowMatrix(const float light[4], float matrix[16]);
