/*
 * Draws three quads from one texture in a frame moved to (x, y): the tinted band, the white scale,
 * and the marker shifted by hudLife.
 */
#include "game/gui/LifeBar.h"

#include <GL/gl.h>

#include "engine/TextureManager.h"
#include "game/gui/ScreenDraw.h"
#include "game/shared/HudValues.h"

KLifeBar::KLifeBar() : texture(0), visible(false), x(0.0f), y(0.0f), size(0.0f) {}

void KLifeBar::Init() {
    texture = textures.Find("gyvybe.tga");
    visible = true;
    x = 10.0f;
    y = 680.0f;
    size = 100.0f;
}

void KLifeBar::Draw() {
    if (!visible) return;
    const float w = size;
    const float life = hudLife;
    glBindTexture(GL_TEXTURE_2D, texture);
    glPushMatrix();
    glTranslatef(x, y, -0.9f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // Red falls and green rises with life out of 100: a life of 50 gives (0.5, 0.5, 0).
    glColor4f(1.0f - life / 100.0f, life / 100.0f, 0.0f, 1.0f);
    PutQuad(0.0f, 0.4f * w, w, 0.757f * w, 0.01f, 0.99f, 0.64f, 0.99f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    PutQuad(0.0f, 0.0f, w, 0.297f * w, 0.0f, 1.0f, 0.0f, 0.297f);
    glEnd();
    // The 9-unit marker's left edge runs from 0 at no life to 0.9 w at full life.
    glTranslatef(life * w * 0.009f, 0.0f, 0.1f);
    glBegin(GL_QUADS);
    // The marker keeps the white set for the scale; the extra 0.1 in z puts it at -0.8, in front
    // of the band at -0.9.
    PutQuad(0.0f, 0.15f * w, 9.0f, 0.35f * w, 0.0f, 0.07f, 0.305f, 0.398f);
    glEnd();
    glPopMatrix();
}
