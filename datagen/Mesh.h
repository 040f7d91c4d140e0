// Builds one level of detail of a model from simple solids, each face mapped onto one
// cell of the model's texture atlas.
#pragma once

#include "datagen/ModelWriter.h"

struct Vec3 {
    float x, y, z;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 Normalised(Vec3 a);

// A rectangle of texture space; v grows upwards (v 0 is the picture's bottom row).
struct UvRect {
    float u0, v0, u1, v1;
    float U(float s) const { return u0 + (u1 - u0) * s; }
    float V(float t) const { return v0 + (v1 - v0) * t; }
};

// Cell (column, row) of an atlas of equal cells, row 0 at the bottom, drawn in by
// inset texels so that filtering does not pick up the neighbours.
UvRect AtlasCell(int column, int row, int columns, int rows, int textureSize);

class Mesh {
public:
    explicit Mesh(ModelLevel& level) : level(level) {}

    void AddVertex(Vec3 p, Vec3 n, float u, float v);
    void AddTriangle(int a, int b, int c);
    ModelLevel& Level() { return level; }
    int VertexCount() const { return static_cast<int>(level.vertices.size()); }
    int TriangleCount() const { return static_cast<int>(level.indices.size() / 3); }

    // Flat triangle, counter-clockwise seen from its front.
    void AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c, float ua, float va, float ub, float vb, float uc, float vc);
    // Flat quad a, b, c, d counter-clockwise seen from its front; a takes the cell's
    // lower left corner, b lower right, c upper right, d upper left.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect cell);
    // An axis-aligned box; bottom face left out, as boxes stand on something.
    void AddBox(Vec3 low, Vec3 high, UvRect sides, UvRect top);
    // A vertical frustum around the z axis through base (radius r0 at the base, r1 at
    // the top), smooth sides, a top cap when r1 > 0.
    void AddFrustum(Vec3 base, float r0, float r1, float height, int segments, UvRect cell);
    // A smooth ellipsoid of segments around and rings from pole to pole.
    void AddEllipsoid(Vec3 centre, Vec3 radii, int segments, int rings, UvRect cell);

private:
    ModelLevel& level;
};
