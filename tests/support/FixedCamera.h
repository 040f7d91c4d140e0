// Puts the camera and its published values where the chase camera would put them for
// an eye looking at a point: eye and look-at point, yaw and pitch, the look-ahead point 200 ahead and the up to
// nine cells around it, so that the scene can be drawn from fixed points.
#pragma once

#include <GL/glu.h>

#include <cmath>

#include "engine/GameValues.h"
#include "game/car/Camera.h"
#include "game/shared/CameraValues.h"
#include "game/town/Map.h"

inline float ClampToTown(float v) {
    if (v < -2000.0f) return -1999.9f;
    if (v > 2000.0f) return 1999.9f;
    return v;
}

inline void FindVisibleCellsAround(float x, float y) {
    const int c = KMapMesh::CellOf(x, y);
    visibleCellCount = 0;
    visibleCells[visibleCellCount++] = c;
    const int offsets[8] = {15, 16, 17, 1, -15, -16, -17, -1};
    for (int d : offsets)
        if (static_cast<unsigned>(c + d) <= 255u) visibleCells[visibleCellCount++] = c + d;
}

inline void PlaceCamera(const float eye[3], const float target[3]) {
    double d[3] = {target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (double& v : d) v /= length;
    const double degrees = 57.29577951308232;
    // The renderer looks from the camera's eye to its look-at point.
    for (int a = 0; a < 3; ++a) {
        camera.eye[a] = eye[a];
        camera.lookAt[a] = target[a];
    }
    cameraX = eye[0];
    cameraY = eye[1];
    cameraZ = eye[2];
    lookAtX = target[0];
    lookAtY = target[1];
    cameraYaw = static_cast<float>(std::atan2(-d[0], d[1]) * degrees); // heading: 0 along +y
    cameraPitch = static_cast<float>(std::acos(-d[2]) * degrees);     // 0 straight down
    lookAheadX = ClampToTown(static_cast<float>(eye[0] + 200.0 * d[0]));
    lookAheadY = ClampToTown(static_cast<float>(eye[1] + 200.0 * d[1]));
    FindVisibleCellsAround(lookAheadX, lookAheadY);
}

// Where a world point lands in a viewport of width x height seen by the placed camera,
// with the driving scene's projection.
inline bool ProjectForCamera(const float eye[3], const float target[3], int width, int height, const float point[3],
                             double window[3]) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45.0, 1.3333333333333333, 1.0, 4000.0);
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(eye[0], eye[1], eye[2], target[0], target[1], target[2], 0.0, 0.0, 1.0);
    GLdouble view[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, view);
    glPopMatrix();
    const GLint viewport[4] = {0, 0, width, height};
    return gluProject(point[0], point[1], point[2], view, projection, viewport, &window[0], &window[1], &window[2]) ==
           GL_TRUE;
}
