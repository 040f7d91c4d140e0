// The town's scenery around the player: the environment around the eye and, per visible
// cell, the placed objects and parked cars at three levels of detail, their coarse
// copies that cast the projected shadows and the blob shadows under the parked cars.
// Only geometry, model matrices and texture binds are issued here; the renderer owns
// every other state around these calls.
#include <GL/gl.h>

#include "engine/ModelList.h"
#include "game/shared/CameraValues.h"
#include "game/town/BlobShadow.h"
#include "game/town/Map.h"
#include "game/shared/Settings.h"

namespace {

const int wheelsPerCar = 4;

float DistanceToPlayer2(float x, float y) {
    const float dx = x - playerX;
    const float dy = y - playerY;
    return dx * dx + dy * dy;
}

// Scenery thins out with the distance from the player car, not from the camera.
unsigned SceneryLevel(float x, float y) {
    const float d2 = DistanceToPlayer2(x, y);
    if (d2 < lodNear2) return 0;
    if (d2 < lodFar2) return 1;
    return 2;
}

// Shadows are flattened onto the ground, so the finest level is never worth drawing.
unsigned CasterLevel(float x, float y) { return DistanceToPlayer2(x, y) < 0.5f * lodNear2 ? 1 : 2; }

// The model list's own draw refuses a bad index with a box; the matrix pushes around
// it stay balanced either way.
void DrawModelAt(const KMapObject& object, int model, unsigned level) {
    glPushMatrix();
    glTranslatef(object.x, object.y, object.z);
    glRotatef(object.angle, 0.0f, 0.0f, 1.0f);
    models.Draw(static_cast<unsigned>(model), level);
    glPopMatrix();
}

// A body or wheel model that the list does not hold, or a body with no wheel mounts,
// would be read out of bounds; such a car is left out.
const KModel* ModelOrNull(int index) {
    if (index < 0 || index >= models.count) return nullptr;
    return &models.models[index];
}

bool CanDrawCar(const KCarDesc* desc) {
    if (!desc) return false;
    const KModel* body = ModelOrNull(desc->bodyModel);
    return body && body->helpers && body->helperCount >= 1 && ModelOrNull(desc->wheelModel);
}

void DrawWheels(const KModel& body, int wheelModel, unsigned level) {
    const int wheels = body.helperCount < wheelsPerCar ? body.helperCount : wheelsPerCar;
    for (int k = 0; k < wheels; ++k) {
        const float* mount = body.helpers[k].pos;
        glPushMatrix();
        glTranslatef(mount[0], mount[1], 0.0f);
        // The wheel's axle is its model z; the left wheels (even mounts) face -x.
        glRotatef(k % 2 == 0 ? -90.0f : 90.0f, 0.0f, 1.0f, 0.0f);
        models.Draw(static_cast<unsigned>(wheelModel), level);
        glPopMatrix();
    }
}

// The body is lifted so that its wheel mounts sit at wheel-centre height, whatever the
// body model's own origin.
void DrawParkedCar(const KParkedCar& car, const KCarDesc& desc, unsigned level, bool textured) {
    const KModel& body = models.models[desc.bodyModel];
    const float wheelRadius = models.models[desc.wheelModel].radius;
    glPushMatrix();
    glTranslatef(car.x, car.y, wheelRadius - body.helpers[0].pos[2]);
    glRotatef(car.angle, 0.0f, 0.0f, 1.0f);
    if (textured) glBindTexture(GL_TEXTURE_2D, desc.texture);
    glCallList(body.listBase + level);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(car.x, car.y, wheelRadius);
    glRotatef(car.angle, 0.0f, 0.0f, 1.0f);
    DrawWheels(body, desc.wheelModel, level);
    glPopMatrix();
}

} // namespace

void KMap::DrawEnvironment() {
    glPushMatrix();
    glTranslatef(cameraX, cameraY, cameraZ);
    models.Draw(static_cast<unsigned>(environmentModel), 0);
    glPopMatrix();
}

void KMap::DrawCellObjects(int cell) {
    const uint32_t end = cellFirstObject[cell] + cellObjectCount[cell];
    for (uint32_t i = cellFirstObject[cell]; i < end; ++i) {
        const KMapObject& object = objects[i];
        DrawModelAt(object, typeModel[object.type], SceneryLevel(object.x, object.y));
    }
}

void KMap::DrawCellObjectCasters(int cell) {
    const uint32_t end = cellFirstObject[cell] + cellObjectCount[cell];
    for (uint32_t i = cellFirstObject[cell]; i < end; ++i) {
        const KMapObject& object = objects[i];
        DrawModelAt(object, typeModel[object.type], CasterLevel(object.x, object.y));
    }
}

void KMap::DrawCellParkedCars(int cell) {
    const uint32_t end = cellFirstParked[cell] + cellParkedCount[cell];
    for (uint32_t i = cellFirstParked[cell]; i < end; ++i) {
        const KParkedCar& car = parkedCars[i];
        if (CanDrawCar(parkedDesc[i])) DrawParkedCar(car, *parkedDesc[i], SceneryLevel(car.x, car.y), true);
    }
}

// Texturing is off while casters are drawn, so the body's texture is not bound.
void KMap::DrawCellParkedCarCasters(int cell) {
    const uint32_t end = cellFirstParked[cell] + cellParkedCount[cell];
    for (uint32_t i = cellFirstParked[cell]; i < end; ++i) {
        const KParkedCar& car = parkedCars[i];
        if (CanDrawCar(parkedDesc[i])) DrawParkedCar(car, *parkedDesc[i], CasterLevel(car.x, car.y), false);
    }
}

void KMap::DrawCellBlobShadows(int cell) {
    const uint32_t end = cellFirstParked[cell] + cellParkedCount[cell];
    for (uint32_t i = cellFirstParked[cell]; i < end; ++i) {
        const KParkedCar& car = parkedCars[i];
        const KCarDesc* desc = parkedDesc[i];
        if (!CanDrawCar(desc) || DistanceToPlayer2(car.x, car.y) > lodNear2) continue;
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, desc->shadowTexture);
        glTranslatef(car.x, car.y, 0.0f);
        glRotatef(car.angle, 0.0f, 0.0f, 1.0f);
        DrawBlobShadowQuad(models.models[desc->bodyModel].shadowRect);
        glPopMatrix();
    }
}

void KMap::DrawVisibleCells() {
    for (uint32_t k = 0; k < visibleCellCount; ++k) {
        DrawCellParkedCars(visibleCells[k]);
        DrawCellObjects(visibleCells[k]);
    }
}

void KMap::DrawVisibleCasters() {
    for (uint32_t k = 0; k < visibleCellCount; ++k) {
        DrawCellParkedCarCasters(visibleCells[k]);
        DrawCellObjectCasters(visibleCells[k]);
    }
}

void KMap::DrawVisibleBlobShadows() {
    for (uint32_t k = 0; k < visibleCellCount; ++k) DrawCellBlobShadows(visibleCells[k]);
}
