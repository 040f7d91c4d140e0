// Values that the game owns and sets and the engine services read. They live in the
// engine library so that it links on its own; their meaning is the game's.
#pragma once

#include <GL/gl.h>

#include "platform/win_types.h"

extern float frameTime;         // seconds of the last frame; 0.001 while paused
extern bool paused;             // the pause inside the driving state
extern bool garsIj;             // sound on
extern bool kitiNust;           // best quality
extern GLenum textureMinFilter; // minification filter of new textures
extern HDC hDC;                 // the game window's device context
extern float cameraYaw;         // degrees, for camera-facing particles
extern float cameraPitch;
extern const float menuListenerPos[3]; // listener and music outside driving

typedef void(APIENTRY* MultiTexCoord2fFn)(GLenum target, GLfloat s, GLfloat t);
typedef void(APIENTRY* ActiveTextureFn)(GLenum texture);
extern MultiTexCoord2fFn multiTexCoordFn; // null unless fetched at best quality
