/*
 * Sets up the fixed 1024 x 768 screen space and emits textured or plain rectangles into a GL_QUADS
 * batch that the caller keeps open. DrawScreenPicture is the only helper here that opens and
 * closes its own batch.
 */
#include "game/gui/ScreenDraw.h"

void BeginScreenSpace() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, screenWidth, 0.0, screenHeight, 1.0, -1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    // With depth testing off, draw order alone decides what covers what, whatever z a quad
    // carries.
    glDisable(GL_DEPTH_TEST);
}

void PutQuad(float x0, float y0, float x1, float y1, float s0, float s1, float t0, float t1, float z) {
    glTexCoord2f(s0, t0);
    glVertex3f(x0, y0, z);
    glTexCoord2f(s1, t0);
    glVertex3f(x1, y0, z);
    glTexCoord2f(s1, t1);
    glVertex3f(x1, y1, z);
    glTexCoord2f(s0, t1);
    glVertex3f(x0, y1, z);
}

void PutPlainQuad(float x0, float y0, float x1, float y1, float z) {
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
}

void DrawScreenPicture(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    // Set once before the vertices, so all four take this normal.
    glNormal3f(0.0f, 0.0f, 1.0f);
    PutQuad(0.0f, 0.0f, screenWidth, screenHeight, 0.0f, 1.0f, 0.0f, 1.0f);
    glEnd();
}
