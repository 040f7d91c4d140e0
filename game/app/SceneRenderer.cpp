// One frame of the driving state, pass by pass: the environment around the eye, the
// lit and fogged world (a second time through the accumulation buffer for motion
// blur), the player car, the blended flat effects, the projected shadows and the
// heads-up display. State fixed once at GL set-up (depth function, blend function,
// polygon offset, stencil write mask, fog mode) is relied on, never set here.
#include "game/app/Screens.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "game/shared/CameraValues.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/app/Frame.h"
#include "game/gui/Gui.h"
#include "game/gui/ScreenDraw.h"
#include "game/missions/MissionList.h"
#include "game/town/Lighting.h"
#include "game/town/Map.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"
#include "engine/GameValues.h"

namespace {

void SetPerspective() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The aspect is fixed: the viewport is always 4:3.
    gluPerspective(45.0, 1.3333333333333333, 1.0, 4000.0);
}

// From the camera's eye to its look-at point. The published yaw and pitch are not
// rebuilt into a direction: the yaw rule gives a wrong heading for some directions
// (x exactly 0 with y below 0, or y exactly 0 with x above 0).
void LookFromCamera() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(camera.eye[0], camera.eye[1], camera.eye[2], camera.lookAt[0], camera.lookAt[1], camera.lookAt[2], 0.0,
              0.0, 1.0);
}

// Drawn without depth test, so everything after it lies in front; lighting is still
// off from the previous frame's blended pass.
void DrawEnvironment() {
    glColor4fv(white);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    gameMap.DrawEnvironment();
}

void SetWorldLighting() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Given after the look-at, so the light stays fixed in the world.
    glLightfv(GL_LIGHT0, GL_POSITION, lightPos);
    glEnable(GL_FOG);
    glFogfv(GL_FOG_COLOR, fogColour);
}

// The cell ahead of the camera comes last.
void DrawGround() {
    if (visibleCellCount == 0) return;
    for (uint32_t k = 1; k < visibleCellCount; ++k) glCallList(gameMap.cellLists[visibleCells[k]]);
    glCallList(gameMap.cellLists[visibleCells[0]]);
}

// The ground, parked cars and objects of the visible cells, the traffic and the
// mission's scene, under whatever state the caller has set.
void DrawWorld() {
    DrawGround();
    glColor3f(1.0f, 1.0f, 1.0f);
    gameMap.DrawVisibleCells();
    traffic.Draw();
    missionList.DrawScene();
}

// The colour buffer is added into the history and returned whole, then the world is
// drawn sharp over it; that picture, scaled by LOAD, is the next frame's history.
// Where the world does not cover it (the sky) a still colour c settles on the shown
// s = RETURN * (ACCUM * c + LOAD * s), which is c itself when RETURN * (ACCUM + LOAD)
// is 1. The buffer then holds (ACCUM + LOAD) * c, which must stay within its range of
// 1 for a white sky (beyond it the values wrap into garish colours). RETURN * LOAD is
// the share of the frames before that trails behind what moves.
void DrawMotionBlur() {
    glAccum(GL_ACCUM, 0.2f);
    glAccum(GL_RETURN, 1.0f);
    DrawWorld();
    glAccum(GL_LOAD, 0.8f);
}

void DrawBlendedEffects() {
    glColor4fv(white);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    gameMap.DrawVisibleBlobShadows();
    traffic.DrawBlobShadows();
    missionList.DrawBlended();
    // The mission may have changed them, so the car's effects set them again.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    playerCar.DrawEffects();
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawShadowCasters() {
    playerCar.DrawShadowCaster();
    traffic.DrawShadowCasters();
    gameMap.DrawVisibleCasters();
    missionList.DrawShadows();
}

void BeginProjectedShadows() {
    glColor4fv(white);
    glPushMatrix();
    glMultMatrixf(shadowMatrix);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHT0);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_STENCIL_TEST);
}

// The first pass only marks where shadow falls; the second colours each marked pixel
// once and clears its mark, so overlapping casters never darken twice.
void DrawProjectedShadows() {
    BeginProjectedShadows();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawShadowCasters();

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glColor4fv(shadowColour);
    DrawShadowCasters();

    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
}

// In 1024 x 768 units at any window size.
void DrawHeadsUpDisplay() {
    BeginScreenSpace();
    glColor4fv(white);
    gui.lifeBar.Draw();
    gui.speedometer.Draw();
    gui.compass.Draw();
    gui.miniMap.Draw();
    gui.pause.Draw();
    gui.help.Draw();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    missionList.DrawHud();
}

} // namespace

void DrawDrivingScene() {
    // The accumulation buffer is not cleared: it carries the motion-blur history.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SetPerspective();
    LookFromCamera();
    DrawEnvironment();
    SetWorldLighting();
    DrawWorld();
    if (settings.motionBlur) DrawMotionBlur();
    playerCar.Draw();
    DrawBlendedEffects();
    if (settings.seseliai) DrawProjectedShadows();
    DrawHeadsUpDisplay();
}
