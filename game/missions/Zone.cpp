/*
 * Keeps a target zone as a centre pointer, owned or borrowed, with its radius and the radius
 * squared. The inside tests compare squared distances, in the plane or in 3D, and store the answer
 * in `inside`. UpdateBlink steps the marker's alpha each frame, and DrawMarker and Draw lay a
 * triangle fan at the centre. Setting a centre and Clear both go through ReleasePoint, so an owned
 * centre is freed before it is replaced.
 */
#include "game/missions/Zone.h"

#include <GL/gl.h>

#include <cmath>

#include "engine/GameValues.h"

namespace {

const float twoPi = 6.283185307179586f;
const float blinkLow = 0.2f;
const float blinkHigh = 0.7f;

// A fan of n segments around the origin of the current matrix; the last rim vertex
// closes the ring on the first.
void DrawFan(float radius, int n) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    for (int k = 0; k <= n; ++k) {
        // When k equals n, a is 2 pi and lands on the first rim vertex; 16 segments give 18
        // vertices, counting the centre.
        const float a = static_cast<float>(k) * twoPi / static_cast<float>(n);
        glVertex3f(radius * std::cos(a), radius * std::sin(a), 0.0f);
    }
    glEnd();
}

float Square(float v) { return v * v; }

} // namespace

KZone::KZone()
    : point(nullptr), radius(0.0f), radius2(0.0f), blinkAlpha(0.0f), blinkRising(false), use3D(false),
      ownsPoint(false), active(false), inside(false) {}

void KZone::ReleasePoint() {
    // Only an owned centre is deleted; a borrowed one is just dropped.
    if (ownsPoint) delete[] point;
    point = nullptr;
    ownsPoint = false;
}

void KZone::SetOwnPoint(float x, float y, float z, float r, bool test3D) {
    ReleasePoint();
    point = new float[3]{x, y, z};
    ownsPoint = true;
    radius = r;
    // Kept squared so the tests need no square root; r 15 gives 225.
    radius2 = r * r;
    use3D = test3D;
    active = true;
}

void KZone::SetPoint(const float* centre, float r, bool test3D) {
    ReleasePoint();
    // Borrowed: the zone never writes through it nor frees it.
    point = const_cast<float*>(centre);
    radius = r;
    radius2 = r * r;
    use3D = test3D;
    active = true;
}

void KZone::Clear() {
    ReleasePoint();
    radius = radius2 = 0.0f;
    use3D = active = inside = false;
}

void KZone::UpdateBlink() {
    // From 0 the first call clamps to 0.2 and starts rising. At a frameTime of 0.016 it reaches
    // 0.7 after about 31 frames, then turns and falls.
    if (blinkAlpha < blinkLow) {
        blinkRising = true;
        blinkAlpha = blinkLow;
    }
    if (blinkAlpha > blinkHigh) {
        blinkRising = false;
        blinkAlpha = blinkHigh;
    }
    blinkAlpha += blinkRising ? frameTime : -frameTime;
}

bool KZone::StoreInside(float distance2) {
    // The comparison is strict: with radius 15, a distance2 of exactly 225 is outside.
    inside = radius2 > distance2;
    return inside;
}

bool KZone::ContainsPoint(const float* p) {
    // p must hold three values for the 3D test and at least two for the flat one.
    if (use3D) return Contains(p[0], p[1], p[2]);
    return Contains2D(p[0], p[1]);
}

bool KZone::Contains(float x, float y, float z) {
    // Checked before point is read, since a cleared zone has no centre.
    if (!active) return false;
    return StoreInside(Square(x - point[0]) + Square(y - point[1]) + Square(z - point[2]));
}

bool KZone::Contains2D(float x, float y) {
    if (!active) return false;
    return StoreInside(Square(x - point[0]) + Square(y - point[1]));
}

void KZone::DrawMarker() const {
    // A cleared zone has no centre and draws no marker.
    if (!point) return;
    glDisable(GL_TEXTURE_2D);
    glColor4f(1.0f, 0.0f, 0.0f, blinkAlpha);
    glPushMatrix();
    // Flat on the map: the centre's height is not used.
    glTranslatef(point[0], point[1], 0.0f);
    DrawFan(radius, 16);
    glPopMatrix();
}

void KZone::Draw() const {
    if (!active) return;
    glPushMatrix();
    // Raised to 0.1, whereas DrawMarker lies at z 0.
    glTranslatef(point[0], point[1], 0.1f);
    DrawFan(radius, 32);
    glPopMatrix();
}
