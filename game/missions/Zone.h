// A target zone around a centre point: whether a point lies inside it, and a blinking
// marker for the map overlay.
#pragma once

class KZone {
public:
    float* point; // x, y, z; owned when ownsPoint, otherwise borrowed
    float radius;
    float radius2; // always radius * radius
    float blinkAlpha;
    bool blinkRising;
    bool use3D; // the inside test measures height too
    bool ownsPoint;
    bool active; // has a centre; an inactive zone contains nothing
    bool inside; // the answer of the last inside test

    KZone();

    // Allocates its own centre, freeing one it owned before.
    void SetOwnPoint(float x, float y, float z, float r, bool test3D);
    // Borrows the caller's centre, which must outlive its use.
    void SetPoint(const float* centre, float r, bool test3D);
    // Frees an owned centre; the blink goes on from where it was.
    void Clear();

    // A triangle wave between 0.2 and 0.7 at one cycle a second. The bounds are
    // applied before the step, so the value may pass one by a frame's step.
    void UpdateBlink();

    // Strictly inside: a point exactly on the rim is outside. While inactive each
    // answers false and leaves `inside` as it was.
    bool ContainsPoint(const float* p);
    bool Contains(float x, float y, float z);
    bool Contains2D(float x, float y);

    // A red fan at the centre's x and y in the caller's transform; leaves its colour.
    void DrawMarker() const;
    // A disc lying just above the ground; colour and texture are the caller's.
    void Draw() const;

private:
    void ReleasePoint();
    bool StoreInside(float distance2);
};
