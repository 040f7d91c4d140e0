// A traffic car's draws at its three levels of detail, as a shadow caster and its blob
// shadow. Only transforms, texture binds and, for the reflection, the second texture
// unit are set here; the renderer owns every other state.
#include "game/traffic/AiCar.h"

#include <GL/gl.h>

#include "engine/Geometry.h"
#include "engine/Model.h"
#include "engine/ModelList.h"
#include "game/cardesc/CarDesc.h"
#include "game/shared/CameraValues.h"
#include "game/shared/CarResources.h"
#include "game/shared/Settings.h"
#include "game/town/BlobShadow.h"
#include "game/town/CarBodyDraw.h"

namespace {

const int nearLevel = 0;
const int mediumLevel = 1;
const int farLevel = 2;
const int wheelsPerCar = 4;

} // namespace

void KAiCar::DrawNear() {
    if (!active) return;
    // Without the entry point there is no second unit to draw the reflection with.
    DrawBody(nearLevel, multiTexture && activeTextureFn ? BodyPaint::reflected : BodyPaint::textured);
    DrawWheels(nearLevel, steer, wheelSpin);
}

void KAiCar::DrawMedium() {
    if (!active) return;
    DrawBody(mediumLevel, BodyPaint::textured);
    DrawWheels(mediumLevel, 0.0f, wheelSpin);
}

void KAiCar::DrawFar() {
    if (!active) return;
    DrawBody(farLevel, BodyPaint::textured);
}

// Texturing is off while casters are drawn; the wheels only stand across the car.
void KAiCar::DrawShadowCaster() {
    if (!active) return;
    DrawBody(mediumLevel, BodyPaint::none);
    DrawWheels(mediumLevel, 0.0f, 0.0f);
}

void KAiCar::DrawBody(int level, BodyPaint paint) {
    if (!bodyModel) return;
    glPushMatrix();
    glTranslatef(pos[0], pos[1], pos[2]);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    const GLuint list = bodyModel->listBase + static_cast<GLuint>(level);
    if (paint == BodyPaint::reflected) {
        CallBodyWithReflection(list, desc->texture);
    } else {
        if (paint == BodyPaint::textured) glBindTexture(GL_TEXTURE_2D, desc->texture);
        glCallList(list);
    }
    glPopMatrix();
}

// The wheels stand in a frame at wheel-centre height over the car's ground point; the
// model list's draw binds their texture and refuses a bad wheel index with its box.
void KAiCar::DrawWheels(int level, float wheelSteer, float roll) {
    if (!bodyModel || !bodyModel->helpers) return;
    const int wheels = bodyModel->helperCount < wheelsPerCar ? bodyModel->helperCount : wheelsPerCar;
    glPushMatrix();
    glTranslatef(pos[0], pos[1], wheelModel ? wheelModel->radius : 0.0f);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    for (int k = 0; k < wheels; ++k) {
        const float* mount = bodyModel->helpers[k].pos;
        glPushMatrix();
        glTranslatef(mount[0], mount[1], 0.0f);
        TurnWheel(k, wheelSteer, roll);
        models.Draw(static_cast<unsigned>(desc->wheelModel), static_cast<unsigned>(level));
        glPopMatrix();
    }
    glPopMatrix();
}

void KAiCar::DrawBlobShadow() {
    if (!bodyModel || DistanceSq2D(pos, playerX, playerY) > lodNear2) return;
    glBindTexture(GL_TEXTURE_2D, desc->shadowTexture);
    glPushMatrix();
    glTranslatef(pos[0], pos[1], 0.0f);
    glRotatef(heading, 0.0f, 0.0f, 1.0f);
    DrawBlobShadowQuad(bodyModel->shadowRect);
    glPopMatrix();
}
