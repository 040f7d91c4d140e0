/*
 * Defines the shared game values, starting at zero, false or null, except the menu listener
 * position.
 */
#include "engine/GameValues.h"

float frameTime = 0.0f;
bool paused = false;
bool garsIj = false;
bool kitiNust = false;
GLenum textureMinFilter = 0;
HDC hDC = nullptr;
float cameraYaw = 0.0f;
float cameraPitch = 0.0f;
const float menuListenerPos[3] = {0.0f, 0.0f, 1.0f};
MultiTexCoord2fFn multiTexCoordFn = nullptr;
