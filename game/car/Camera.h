// The chase camera: the eye and the look-at point trail two points the player car
// carries (its camera mount and the point the mount looks at), the look-at point at
// half the rate, each at most maxLag behind on the ground. Each update publishes the
// eye and the point it looks at, the view's yaw and pitch, a look-ahead point 200 ahead
// of the eye and the cells around it (game/CameraValues.h), which limit what the scene
// draws.
#pragma once

#include <cstdint>

class KCamera {
public:
    float eye[3];
    float lookAt[3];
    float yaw;   // heading of the view direction, -180..180
    float pitch; // 0 looking straight down, 90 level, 180 straight up
    float maxLag;    // largest planar distance between a point and its anchor
    float stiffness; // follow rate per second
    float prevEye[3]; // the listener and the music follow it while driving
    float prevLookAt[3];
    float dir[3]; // unit vector from eye to lookAt
    const float* eyeAnchor;
    const float* lookAtAnchor;
    bool following;

    // Runs one Update, so the published values are valid before the first frame.
    KCamera();

    // The camera jumps to the two points and follows them from then on.
    void Follow(const float* eyePoint, const float* lookAtPoint);
    // One step with the frame time; the last step of the driving logic.
    void Update();
    void FindVisibleCells();
    void AddVisibleCell(int32_t cell);
    void SavePrevious();
    void GetPrevious(float eyeOut[3], float lookAtOut[3]) const;
    void StopFollowing();

private:
    void MoveTowardAnchors(float dt);
    void UpdateDirection();
    void UpdateAngles();
    void Publish();
};

extern KCamera camera;

// The look-ahead coordinate kept inside the town, so that its cell is one of the grid's.
float ClampLookAhead(float value);
// The grid cell of a point, its column and row held inside the grid.
int32_t LookAheadCell(float x, float y);
