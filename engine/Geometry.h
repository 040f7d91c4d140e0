// Planar and spatial geometry in the world's conventions: x and y span the ground, z
// points up; headings are degrees about +z, counter-clockwise, 0 along +y, with the
// direction (-sin h, cos h). Lines are y = slope * x + intercept. Points are float[2]
// or float[3]; a segment is float[4] (x1, y1, x2, y2) or float[6] (x1, y1, z1, x2, y2, z2).
#pragma once

#include "engine/Road.h"

struct KLine {
    float slope;
    float intercept;
};

struct KTurnArc {
    float centreX;
    float centreY;
    float radius;
};

float Distance2D(float x1, float y1, float x2, float y2);
float Distance2D(const float p[2], const float q[2]);
float Distance2D(const float segment[4]);

float DistanceSq2D(float x1, float y1, float x2, float y2);
float DistanceSq2D(const float p[2], const float q[2]);
float DistanceSq2D(const float p[2], float x, float y);
float DistanceSq2D(const float segment[4]);

float Distance3D(float x1, float y1, float z1, float x2, float y2, float z2);
float Distance3D(const float p[3], const float q[3]);
float Distance3D(const float segment[6]);

float DistanceSq3D(float x1, float y1, float z1, float x2, float y2, float z2);
float DistanceSq3D(const float p[3], const float q[3]);
float DistanceSq3D(const float p[3], float x, float y, float z);
float DistanceSq3D(const float segment[6]);

// Heading of the direction from the first point to the second, in (-180, 180];
// straight along -y gives 180.
float Heading(float x1, float y1, float x2, float y2);
float Heading(const float p[2], const float q[2]);

// The unsigned angle between the segment p-q and the y axis, 0 to 90 degrees.
float AngleFromYAxis(const float p[2], const float q[2]);

// The line through p and q.
KLine LineThrough(const float p[2], const float q[2]);
// The same line written as slope * x + y = intercept: the slope's sign is turned.
KLine LineThroughNegSlope(const float p[2], const float q[2]);

// b - a brought into [-180, 180]; a difference of exactly 180 or -180 stays as it is.
float AngleDiff(float a, float b);
float AbsDiff(float a, float b);
int AbsDiff(int a, int b);
// a reduced by m for as long as it exceeds m: a value equal to m stays m. A value that
// cannot be reduced (m not positive, a not finite) comes back unchanged.
float WrapDown(float a, float m);

// The circle a car drives from road A's end point into road B: it touches road A's
// line at A's end and road B's line at the exit point. Writes the exit point's x and
// y and its distance from the roads' crossing into exit. The geometry is taken from the
// roads' end points and headings; the line records are not needed. Parallel roads have
// no such circle: the result is then not finite.
KTurnArc ComputeTurnArc(float exit[3], const KRoad& roadA, const KRoadLine& lineA, const KRoad& roadB,
                        const KRoadLine& lineB);
