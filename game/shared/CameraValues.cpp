/*
 * Defines the camera and player values at zero, with no visible cells, until the first frame
 * publishes them.
 */
#include "game/shared/CameraValues.h"

float cameraX = 0.0f;
float cameraY = 0.0f;
float cameraZ = 0.0f;
float lookAtX = 0.0f;
float lookAtY = 0.0f;
float lookAheadX = 0.0f;
float lookAheadY = 0.0f;
int32_t visibleCells[9] = {};
uint32_t visibleCellCount = 0;
float playerX = 0.0f;
float playerY = 0.0f;
