// The program entry and the main loop.
#pragma once

#include "platform/win_types.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

// Takes one message per pass and runs a frame whenever none is waiting, until quit is
// set. Returns the exit code: the wParam of a WM_QUIT that ended it, otherwise 0.
int RunMainLoop();

// The player car's sounds by name among the loaded ones, before the car is created.
void LookUpCarSounds();
