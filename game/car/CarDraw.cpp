// The player car's three draws of a frame: the lit, textured car (with a sphere-map
// reflection on the second texture unit when multitexture is on), the untextured
// coarse car for the projected shadow, and its flat effects (tyre marks, blob shadow,
// smoke).
#include "game/car/Car.h"

#include <GL/gl.h>

#include "engine/GameValues.h"
#include "engine/Model.h"
#include "game/cardesc/CarDesc.h"
#include "game/town/BlobShadow.h"
#include "game/town/CarBodyDraw.h"
#include "game/shared/CarResources.h"
#include "game/shared/Settings.h"

namespace {

const int fineLevel = 0;
const int coarseLevel = 1;

} // namespace

void KCar::Draw() {
    if (!bodyModel || !wheelModel) return;
    const GLuint bodyTexture = desc ? desc->texture : 0;
    glPushMatrix();
    glTranslatef(pos[0], pos[1], pos[2]);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    const GLuint bodyList = bodyModel->listBase + fineLevel;
    // Without the entry point there is no second unit to draw the reflection with.
    if (multiTexture && activeTextureFn) {
        CallBodyWithReflection(bodyList, bodyTexture);
    } else {
        glBindTexture(GL_TEXTURE_2D, bodyTexture);
        glCallList(bodyList);
    }
    glPopMatrix();
    glBindTexture(GL_TEXTURE_2D, wheelModel->texture);
    DrawWheels(fineLevel);
}

// The shadow is the car flattened onto the ground, so the body's height is not needed.
void KCar::DrawShadowCaster() {
    if (!bodyModel || !wheelModel) return;
    glPushMatrix();
    glTranslatef(pos[0], pos[1], 0.0f);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    glCallList(bodyModel->listBase + coarseLevel);
    glPopMatrix();
    DrawWheels(coarseLevel);
}

void KCar::DrawWheels(int level) {
    glPushMatrix();
    glTranslatef(pos[0], pos[1], wheelModel->radius);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    const GLuint wheelList = wheelModel->listBase + level;
    for (int i = 0; i < 4; ++i) {
        const KHelperPoint& mount = Helper(i);
        glPushMatrix();
        glTranslatef(mount.pos[0], mount.pos[1], 0.0f);
        TurnWheel(i, steer, i < 2 ? frontSpin : rearSpin);
        glCallList(wheelList);
        glPopMatrix();
    }
    glPopMatrix();
}

// The smoke emitters advance here, so they move only while the car is drawn.
void KCar::DrawEffects() {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    marksA.Draw();
    marksB.Draw();
    DrawBlobShadow();
    exhaust.UpdateAndDraw();
    wheelSmokeA.UpdateAndDraw();
    wheelSmokeB.UpdateAndDraw();
    engineSmoke.UpdateAndDraw();
}

// shadowRect holds x0, x1, y1, y0; the quad is counter-clockwise for x0 < x1, y0 < y1.
void KCar::DrawBlobShadow() {
    if (!bodyModel) return;
    glBindTexture(GL_TEXTURE_2D, desc ? desc->shadowTexture : 0);
    glPushMatrix();
    glTranslatef(pos[0], pos[1], 0.0f);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    DrawBlobShadowQuad(bodyModel->shadowRect);
    glPopMatrix();
}
