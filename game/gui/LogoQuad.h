// What the start and end logos share: their fade over time and their square quad.
#pragma once

#include <GL/gl.h>

// Transparent for the first second, in over the next, opaque until 5 s, out by 6 s.
float LogoOpacity(float seconds);
// The 768 x 768 square in the middle of the screen, at that opacity.
void DrawLogoQuad(GLuint texture, float alpha);
