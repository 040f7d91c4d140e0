#include "engine/Geometry.h"

#include <cmath>

namespace {

const double pi = 3.141592653589793;
const double degreesPerRadian = 57.29577951308232;

double Radians(float degrees) { return degrees * (pi / 180.0); }

// The z of the cross product of two planar vectors.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Beyond this many turns a step-by-step reduction would take too long, or would never
// end once a step is smaller than the float's precision; fmod gives the same result.
const float mostStepwiseTurns = 1024.0f;

} // namespace

float Distance2D(float x1, float y1, float x2, float y2) { return std::sqrt(DistanceSq2D(x1, y1, x2, y2)); }
float Distance2D(const float p[2], const float q[2]) { return Distance2D(p[0], p[1], q[0], q[1]); }
float Distance2D(const float segment[4]) { return Distance2D(segment[0], segment[1], segment[2], segment[3]); }

float DistanceSq2D(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return dx * dx + dy * dy;
}
float DistanceSq2D(const float p[2], const float q[2]) { return DistanceSq2D(p[0], p[1], q[0], q[1]); }
float DistanceSq2D(const float p[2], float x, float y) { return DistanceSq2D(p[0], p[1], x, y); }
float DistanceSq2D(const float segment[4]) { return DistanceSq2D(segment[0], segment[1], segment[2], segment[3]); }

float Distance3D(float x1, float y1, float z1, float x2, float y2, float z2) {
    return std::sqrt(DistanceSq3D(x1, y1, z1, x2, y2, z2));
}
float Distance3D(const float p[3], const float q[3]) { return Distance3D(p[0], p[1], p[2], q[0], q[1], q[2]); }
float Distance3D(const float s[6]) { return Distance3D(s[0], s[1], s[2], s[3], s[4], s[5]); }

float DistanceSq3D(float x1, float y1, float z1, float x2, float y2, float z2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float dz = z2 - z1;
    return dx * dx + dy * dy + dz * dz;
}
float DistanceSq3D(const float p[3], const float q[3]) { return DistanceSq3D(p[0], p[1], p[2], q[0], q[1], q[2]); }
float DistanceSq3D(const float p[3], float x, float y, float z) { return DistanceSq3D(p[0], p[1], p[2], x, y, z); }
float DistanceSq3D(const float s[6]) { return DistanceSq3D(s[0], s[1], s[2], s[3], s[4], s[5]); }

float Heading(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float length = Distance2D(x1, y1, x2, y2);
    const float a = static_cast<float>(-std::asin(static_cast<double>(dx / length)) * degreesPerRadian);
    if (y1 > y2) return x2 > x1 ? -180.0f - a : 180.0f - a;
    return a;
}
float Heading(const float p[2], const float q[2]) { return Heading(p[0], p[1], q[0], q[1]); }

float AngleFromYAxis(const float p[2], const float q[2]) {
    const float dx = q[0] - p[0];
    const float dy = q[1] - p[1];
    const float share = std::sqrt(dx * dx / (dx * dx + dy * dy));
    return static_cast<float>(std::asin(static_cast<double>(share)) * degreesPerRadian);
}

KLine LineThrough(const float p[2], const float q[2]) {
    const float slope = (q[1] - p[1]) / (q[0] - p[0]);
    return {slope, p[1] - slope * p[0]};
}

KLine LineThroughNegSlope(const float p[2], const float q[2]) {
    const float slope = (p[1] - q[1]) / (q[0] - p[0]);
    return {slope, p[1] + slope * p[0]};
}

float AngleDiff(float a, float b) {
    float d = b - a;
    if (!std::isfinite(d)) return d;
    if (std::fabs(d) > 360.0f * mostStepwiseTurns) d = std::fmod(d, 360.0f);
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d;
}

float AbsDiff(float a, float b) { return a > b ? a - b : b - a; }
int AbsDiff(int a, int b) { return a > b ? a - b : b - a; }

float WrapDown(float a, float m) {
    if (!(m > 0.0f) || !std::isfinite(a) || !std::isfinite(m)) return a;
    if (a > m * mostStepwiseTurns) {
        const float rest = std::fmod(a, m);
        return rest > 0.0f ? rest : m;
    }
    while (a > m) a -= m;
    return a;
}

// Worked with direction vectors rather than slopes: the same circle wherever the
// slopes exist, and also for a road along an axis or a corner whose bisector is
// vertical (a right turn from -45 into -135, say). Parallel roads have no corner: the
// result is then not finite, and the caller drives such a turn straight.
KTurnArc ComputeTurnArc(float exit[3], const KRoad& roadA, const KRoadLine& lineA, const KRoad& roadB,
                        const KRoadLine& lineB) {
    (void)lineA;
    (void)lineB;
    const double endX = roadA.x2, endY = roadA.y2;
    const double alongAX = static_cast<double>(roadA.x2) - roadA.x1, alongAY = static_cast<double>(roadA.y2) - roadA.y1;
    const double alongBX = static_cast<double>(roadB.x2) - roadB.x1, alongBY = static_cast<double>(roadB.y2) - roadB.y1;
    // The corner where the two road lines cross.
    const double t = Cross(roadB.x1 - endX, roadB.y1 - endY, alongBX, alongBY) / Cross(alongAX, alongAY, alongBX, alongBY);
    const float cornerX = static_cast<float>(endX + t * alongAX);
    const float cornerY = static_cast<float>(endY + t * alongAY);
    // The bisector of the corner, and the perpendicular to road A through its end.
    const double bisector = Radians(0.5f * roadA.heading + 0.5f * roadB.heading + 90.0f);
    const double bisectorX = -std::sin(bisector), bisectorY = std::cos(bisector);
    const double normalX = -alongAY, normalY = alongAX;
    // The centre lies on both.
    const double u = Cross(endX - cornerX, endY - cornerY, normalX, normalY) / Cross(bisectorX, bisectorY, normalX, normalY);
    KTurnArc arc;
    arc.centreX = static_cast<float>(cornerX + u * bisectorX);
    arc.centreY = static_cast<float>(cornerY + u * bisectorY);
    arc.radius = Distance2D(roadA.x2, roadA.y2, arc.centreX, arc.centreY);
    const float cornerDistance = Distance2D(roadA.x2, roadA.y2, cornerX, cornerY);
    exit[0] = static_cast<float>(cornerX - cornerDistance * std::sin(Radians(roadB.heading)));
    exit[1] = static_cast<float>(cornerY + cornerDistance * std::cos(Radians(roadB.heading)));
    exit[2] = cornerDistance;
    return arc;
}
