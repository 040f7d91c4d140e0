/*
 * Emits one textured rectangle as four vertices, with the same order and coordinates as PutQuad,
 * into a quad batch the caller keeps open.
 */
#include "game/gui/ScreenQuad.h"

#include <GL/gl.h>

void EmitScreenQuad(float x0, float y0, float x1, float y1, float s0, float s1, float t0, float t1, float z) {
    glTexCoord2f(s0, t0);
    glVertex3f(x0, y0, z);
    glTexCoord2f(s1, t0);
    glVertex3f(x1, y0, z);
    glTexCoord2f(s1, t1);
    glVertex3f(x1, y1, z);
    glTexCoord2f(s0, t1);
    glVertex3f(x0, y1, z);
}
