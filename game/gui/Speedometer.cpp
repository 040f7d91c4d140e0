#include "game/gui/Speedometer.h"

#include <GL/gl.h>

#include "engine/TextureManager.h"
#include "game/gui/ScreenDraw.h"
#include "game/shared/HudValues.h"

namespace {

// The dial's centre inside the instrument, about which both needles turn.
const float dialX = 93.0f;
const float dialY = 91.0f;

struct AtlasCut {
    float s0, s1, t0, t1;
};

// The gear cells, reverse (0) first.
const AtlasCut gearCells[7] = {
    {0.656f, 0.828f, 0.602f, 0.801f}, {0.828f, 0.999f, 0.801f, 0.999f}, {0.828f, 0.999f, 0.602f, 0.801f},
    {0.828f, 0.999f, 0.402f, 0.602f}, {0.828f, 0.999f, 0.203f, 0.402f}, {0.828f, 0.999f, 0.004f, 0.203f},
    {0.656f, 0.828f, 0.801f, 0.999f},
};

// The needle and the rev marker lie along s in the picture, so their texture
// coordinates run crosswise to their vertices.
void EmitNeedle(float y0, float y1, float baseS, float tipS) {
    glTexCoord2f(baseS, 0.551f);
    glVertex3f(-4.0f, y0, -0.8f);
    glTexCoord2f(baseS, 0.6f);
    glVertex3f(4.0f, y0, -0.8f);
    glTexCoord2f(tipS, 0.6f);
    glVertex3f(4.0f, y1, -0.8f);
    glTexCoord2f(tipS, 0.551f);
    glVertex3f(-4.0f, y1, -0.8f);
}

} // namespace

KSpeedometer::KSpeedometer() : texture(0), speedAngle(0.0f), rpmAngle(0.0f), visible(false) {}

void KSpeedometer::Init() {
    texture = textures.Find("speedas.tga");
    visible = true;
}

void KSpeedometer::Draw() {
    if (!visible) return;
    speedAngle = hudSpeedKmh / 320.0f * 360.0f;
    rpmAngle = 70.0f * hudRpm / 6.0f;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPushMatrix();
    glTranslatef(747.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    PutQuad(28.0f, 26.0f, 205.0f, 156.0f, 0.131f, 0.648f, 0.613f, 0.994f, -0.9f);
    glEnd();
    DrawNeedles();
    // The frame lies over the dial and both needles.
    glBegin(GL_QUADS);
    PutQuad(0.0f, 0.0f, 277.0f, 183.0f, 0.001f, 0.816f, 0.006f, 0.545f, -0.7f);
    glEnd();
    DrawGearAndLamps();
    glPopMatrix();
}

// The speed needle starts 135 degrees left of straight up and turns clockwise as the
// speed grows; the second turn takes the speed back out, so the rev marker stands at
// rpmAngle - 125 degrees whatever the speed.
void KSpeedometer::DrawNeedles() const {
    glPushMatrix();
    glTranslatef(dialX, dialY, 0.0f);
    glRotatef(135.0f - speedAngle, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    EmitNeedle(-5.0f, 60.0f, 0.828f, 0.305f);
    glEnd();
    glRotatef(speedAngle - 260.0f + rpmAngle, 0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    EmitNeedle(70.0f, 105.0f, 0.5f, 0.305f);
    glEnd();
    glPopMatrix();
}

void KSpeedometer::DrawGearAndLamps() const {
    glBegin(GL_QUADS);
    if (hudGear >= 0 && hudGear <= 6) {
        const AtlasCut& c = gearCells[hudGear];
        PutQuad(215.0f, 30.0f, 267.0f, 90.0f, c.s0, c.s1, c.t0, c.t1, -0.6f);
    }
    if (hudEngineOn)
        PutQuad(230.0f, 130.0f, 260.0f, 160.0f, 0.001f, 0.109f, 0.564f, 0.672f, -0.6f);
    else
        PutQuad(230.0f, 130.0f, 260.0f, 160.0f, 0.001f, 0.109f, 0.674f, 0.781f, -0.6f);
    // Written as "not below" so that revs that cannot be compared (NaN) light the lamp.
    if (!(hudRpm < 0.8f * hudMaxRpm))
        PutQuad(230.0f, 97.0f, 260.0f, 127.0f, 0.001f, 0.109f, 0.783f, 0.891f, -0.6f);
    else
        PutQuad(230.0f, 97.0f, 260.0f, 127.0f, 0.001f, 0.109f, 0.893f, 1.0f, -0.6f);
    glEnd();
}
