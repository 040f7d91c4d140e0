// What the chase camera and the player car publish once a frame for the map drawing,
// the renderer and the traffic. They are plain globals so that the scene can be drawn
// from any point without a car or a camera.
#pragma once

#include <cstdint>

// cameraYaw and cameraPitch are in engine/GameValues.h, since the particles read them.
extern float cameraX, cameraY, cameraZ; // the eye
extern float lookAtX, lookAtY;          // the point it looks at, on the ground
extern float lookAheadX, lookAheadY;    // the point 200 ahead of the eye
extern int32_t visibleCells[9];         // cells around the look-ahead point, its own first
extern uint32_t visibleCellCount;

// The committed player car position: every level-of-detail and shadow distance is
// measured from it, not from the camera.
extern float playerX, playerY;
