#include "game/car/Camera.h"

#include <cmath>

#include "engine/GameValues.h"
#include "game/shared/CameraValues.h"
#include "game/town/MapMesh.h"

namespace {

const double degreesPerRadian = 57.29577951308232;
const float lookAheadDistance = 200.0f;
const float townEdge = KMapMesh::mapEdge;
const float insideEdge = 1999.9f;
const int gridSize = KMapMesh::gridSize;
const float cellSize = KMapMesh::cellSize;

void Copy3(float* to, const float* from) {
    for (int a = 0; a < 3; ++a) to[a] = from[a];
}

// One step of a point towards its anchor at the given rate, then the planar lag limit;
// the height is not limited.
void Trail(float* point, const float* anchor, float rate, float maxLag) {
    for (int a = 0; a < 3; ++a) point[a] += rate * (anchor[a] - point[a]);
    const float gx = point[0] - anchor[0];
    const float gy = point[1] - anchor[1];
    const float lag = std::sqrt(gx * gx + gy * gy);
    if (lag > maxLag) {
        point[0] = anchor[0] + maxLag * gx / lag;
        point[1] = anchor[1] + maxLag * gy / lag;
    }
}

int32_t GridIndex(float coordinate) {
    const float scaled = (coordinate + townEdge) / cellSize;
    if (!(scaled >= 0.0f)) return 0;
    // Points just below the far edge can round up to the edge itself.
    if (scaled >= gridSize) return gridSize - 1;
    return static_cast<int32_t>(scaled);
}

} // namespace

float ClampLookAhead(float value) {
    if (value < -townEdge) return -insideEdge;
    // A point exactly on the far edge (or not a number) would name a cell past the
    // last row or column.
    if (!(value < townEdge)) return insideEdge;
    return value;
}

int32_t LookAheadCell(float x, float y) { return GridIndex(y) * gridSize + GridIndex(x); }

KCamera::KCamera()
    : eye{-12.0f, -10.0f, 1.0f}, lookAt{-12.0f, 0.1f, 0.0f}, yaw(0.0f), pitch(0.0f), maxLag(3.0f),
      stiffness(1.0f), prevEye{}, prevLookAt{}, dir{}, eyeAnchor(nullptr), lookAtAnchor(nullptr),
      following(false) {
    Update();
}

void KCamera::Follow(const float* eyePoint, const float* lookAtPoint) {
    eyeAnchor = eyePoint;
    lookAtAnchor = lookAtPoint;
    Copy3(eye, eyePoint);
    Copy3(lookAt, lookAtPoint);
    following = true;
}

void KCamera::Update() {
    if (following) {
        MoveTowardAnchors(frameTime);
        UpdateDirection();
        UpdateAngles();
    }
    Publish();
    SavePrevious();
    FindVisibleCells();
}

void KCamera::MoveTowardAnchors(float dt) {
    const float rate = stiffness * dt;
    Trail(eye, eyeAnchor, rate, maxLag);
    Trail(lookAt, lookAtAnchor, 0.5f * rate, maxLag);
}

// With the eye on the look-at point there is no direction: the last one is kept, so
// that no NaN reaches the look-ahead point and its cell.
void KCamera::UpdateDirection() {
    const float d[3] = {lookAt[0] - eye[0], lookAt[1] - eye[1], lookAt[2] - eye[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(length > 0.0f) || !std::isfinite(length)) return;
    for (int a = 0; a < 3; ++a) dir[a] = d[a] / length;
}

void KCamera::UpdateAngles() {
    const double dx = dir[0], dy = dir[1], dz = dir[2];
    const double planar = dx * dx + dy * dy;
    // Straight up or down has no yaw: the last one is kept.
    if (planar > 0.0) {
        const double a = std::asin(std::sqrt(dx * dx / planar)) * degreesPerRadian;
        if (dx < 0.0 && dy < 0.0)
            yaw = static_cast<float>(180.0 - a);
        else if (dx > 0.0 && dy > 0.0)
            yaw = static_cast<float>(-a);
        else if (dx > 0.0 && dy < 0.0)
            yaw = static_cast<float>(a - 180.0);
        else
            yaw = static_cast<float>(a);
    }
    const double b = std::asin(std::sqrt(planar / (planar + dz * dz))) * degreesPerRadian;
    pitch = static_cast<float>(dz > 0.0 ? 180.0 - b : b);
}

void KCamera::Publish() {
    cameraX = eye[0];
    cameraY = eye[1];
    cameraZ = eye[2];
    lookAtX = lookAt[0];
    lookAtY = lookAt[1];
    cameraYaw = yaw;
    cameraPitch = pitch;
    lookAheadX = ClampLookAhead(eye[0] + lookAheadDistance * dir[0]);
    lookAheadY = ClampLookAhead(eye[1] + lookAheadDistance * dir[1]);
}

// Neighbours go by linear index, so in the first or last column the side neighbours
// are the cells at the other end of the neighbouring rows.
void KCamera::FindVisibleCells() {
    const int32_t c = LookAheadCell(lookAheadX, lookAheadY);
    visibleCells[0] = c;
    visibleCellCount = 1;
    const int32_t steps[8] = {15, 16, 17, 1, -15, -16, -17, -1};
    for (int32_t step : steps) AddVisibleCell(c + step);
}

void KCamera::AddVisibleCell(int32_t cell) {
    if (static_cast<uint32_t>(cell) > 255u || visibleCellCount >= 9) return;
    visibleCells[visibleCellCount++] = cell;
}

void KCamera::SavePrevious() {
    Copy3(prevEye, eye);
    Copy3(prevLookAt, lookAt);
}

void KCamera::GetPrevious(float eyeOut[3], float lookAtOut[3]) const {
    Copy3(eyeOut, prevEye);
    Copy3(lookAtOut, prevLookAt);
}

void KCamera::StopFollowing() {
    following = false;
    eyeAnchor = prevEye;
    lookAtAnchor = prevLookAt;
}
