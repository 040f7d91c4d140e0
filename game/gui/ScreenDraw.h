// Drawing in the fixed screen space of the menus, overlays and instruments: 1024 x 768
// units at any window size, origin at the bottom left.
#pragma once

#include <GL/gl.h>

const float screenWidth = 1024.0f;
const float screenHeight = 768.0f;

// Orthographic projection over the screen space (near 1, far -1, so z is kept as it
// is), identity modelview, blending on and depth test off.
void BeginScreenSpace();

// Inside a GL_QUADS batch: the rectangle x0..x1 x y0..y1 counter-clockwise from its
// bottom left, with s0..s1 x t0..t1 of the bound texture laid over it.
void PutQuad(float x0, float y0, float x1, float y1, float s0, float s1, float t0, float t1, float z = 0.0f);
// An untextured rectangle as above.
void PutPlainQuad(float x0, float y0, float x1, float y1, float z = 0.0f);

// The whole texture over the whole screen, facing the viewer.
void DrawScreenPicture(GLuint texture);
