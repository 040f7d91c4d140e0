/*
 * Draws the parts of a car that the player's car and the traffic share: the body under an
 * environment map driven by the camera, and the per-wheel turns of one shared wheel model.
 */
#include "game/town/CarBodyDraw.h"

#include <GL/glext.h>

#include "engine/GameValues.h"
#include "game/shared/CarResources.h"

// The sphere-map mode belongs to each unit, so unit 1 gets its own.
void CallBodyWithReflection(GLuint bodyList, GLuint bodyTexture) {
    activeTextureFn(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, bodyTexture);
    activeTextureFn(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, envMapTexture);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // One full camera turn slides the map across by one texture width; a yaw of 90 gives an offset
    // of 0.25.
    glTranslatef(cameraYaw / 360.0f, 0.0f, 0.0f);
    glMatrixMode(GL_MODELVIEW);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glCallList(bodyList);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
    activeTextureFn(GL_TEXTURE0);
}

void TurnWheel(int k, float steer, float roll) {
    const bool left = k % 2 == 0;
    glRotatef(left ? -90.0f : 90.0f, 0.0f, 1.0f, 0.0f);
    // After the quarter turn, the model's x axis stands upright, so steering turns the wheel about
    // the vertical.
    if (k < 2) glRotatef(left ? steer : -steer, 1.0f, 0.0f, 0.0f);
    glRotatef(left ? roll : -roll, 0.0f, 0.0f, 1.0f);
}
