#include "game/gui/MiniMap.h"

#include <GL/gl.h>

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/gui/ScreenDraw.h"
#include "game/missions/MissionList.h"
#include "game/shared/CameraValues.h"
#include "game/shared/MenuChoices.h"

namespace {

// World metres to overlay pixels: the quad 128..896 x 0..768 shows the world square
// x -2159..-431, y -1435..293.
const float mapScale = 4.0f / 9.0f;
const float mapOffsetX = 1087.5555f;
const float mapOffsetY = 637.7778f;
const float fullAlpha = 0.75f;
const float hiddenAlpha = -0.01f;

} // namespace

KMiniMap::KMiniMap() : texture(0), alpha(0.0f), blinkPhase(0.0f), blink(0.0f), enabled(false), shown(false) {}

void KMiniMap::Init() {
    texture = textures.Find("zemelapis.tga");
    alpha = 0.0f;
    blinkPhase = 0.0f;
    blink = 0.0f;
    enabled = true;
    shown = false;
}

void KMiniMap::Update() {
    if (!enabled) return;
    if (showMap) {
        shown = true;
        alpha += frameTime;
        if (alpha > fullAlpha) alpha = fullAlpha;
    } else {
        const float faded = alpha - frameTime;
        if (faded < 0.0f) {
            shown = false;
            alpha = hiddenAlpha;
            return;
        }
        alpha = faded;
    }
    blinkPhase += frameTime;
    if (blinkPhase > 1.0f) blinkPhase -= 1.0f;
    blink = blinkPhase >= 0.5f ? 1.0f : 0.0f;
}

void KMiniMap::Draw() {
    if (!shown || !enabled) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    glBegin(GL_QUADS);
    PutQuad(128.0f, 0.0f, 896.0f, 768.0f, 0.0f, 1.0f, 0.0f, 1.0f);
    glEnd();

    glPushMatrix();
    ApplyMapTransform();
    glDisable(GL_TEXTURE_2D);
    glPointSize(7.0f);
    glColor4f(0.0f, 1.0f, 0.0f, alpha * blink);
    glBegin(GL_POINTS);
    glVertex3f(playerX, playerY, 0.0f);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // The current mission's marks, in world coordinates under the same transform.
    if (missionList.loaded) missionList.DrawMap();
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

// The z scale is 0: the overlay is flat, whatever height a mark is given.
void KMiniMap::ApplyMapTransform() const {
    glTranslatef(mapOffsetX, mapOffsetY, 0.0f);
    glScalef(mapScale, mapScale, 0.0f);
}

// The same sum the transform makes (1087.5556 is the same float as the offset).
void KMiniMap::MapToScreen(float point[2]) const {
    point[0] = point[0] * mapScale + mapOffsetX;
    point[1] = point[1] * mapScale + mapOffsetY;
}

void KMiniMap::Destroy() { enabled = false; }
