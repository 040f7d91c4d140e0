// A rectangle of the 1024 x 768 screen with its cut of a picture, issued inside a
// glBegin(GL_QUADS) that the caller opened, so that several share one primitive.
#pragma once

// Vertices bottom-left, bottom-right, top-right, top-left: (x0, y0), (x1, y0), (x1, y1),
// (x0, y1), with the texture coordinates (s0, t0), (s1, t0), (s1, t1), (s0, t1).
void EmitScreenQuad(float x0, float y0, float x1, float y1, float s0, float s1, float t0, float t1, float z = 0.0f);
