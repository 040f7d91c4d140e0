/*
 * Draws one quad at ground height z = 0 with an upward normal, wound counter-clockwise from (x0,
 * y0), and the full texture stretched across it.
 */
#include "game/town/BlobShadow.h"

#include <GL/gl.h>

void DrawBlobShadowQuad(const float rect[4]) {
    // File order is x0, x1, y1, y0, so the last two values are taken swapped.
    const float x0 = rect[0], x1 = rect[1], y1 = rect[2], y0 = rect[3];
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(x0, y0, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(x1, y0, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(x1, y1, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(x0, y1, 0.0f);
    glEnd();
}
