/*
 * Implements the vector helpers and the Mesh builders, which append vertices and index triples to
 * a ModelLevel held by reference. Each builder reads VertexCount before appending, so its triangle
 * indices are offsets from its own first new vertex and stay valid however much the level already
 * holds. Quads, boxes, frusta and ellipsoids all reduce to AddVertex and AddTriangle. Flat faces
 * get their own vertices with one shared normal, while frustum sides and ellipsoids share vertices
 * between neighbouring triangles so that shading runs smoothly across them.
 */
#include "datagen/Mesh.h"

#include <cmath>

namespace {
const float pi = 3.14159265358979f;
}

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalised(Vec3 a) {
    const float length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // A zero-length vector, as from a degenerate triangle, gets the up normal instead of a
    // division by zero.
    return length > 0.0f ? a * (1.0f / length) : Vec3{0.0f, 0.0f, 1.0f};
}

UvRect AtlasCell(int column, int row, int columns, int rows, int textureSize) {
    // Two texels in from each side: with textureSize 256, four columns and column 1, u runs from
    // 0.25 + 0.0078 = 0.2578 to 0.5 - 0.0078 = 0.4922.
    const float inset = 2.0f / static_cast<float>(textureSize);
    const float w = 1.0f / static_cast<float>(columns);
    const float h = 1.0f / static_cast<float>(rows);
    return {column * w + inset, row * h + inset, (column + 1) * w - inset, (row + 1) * h - inset};
}

void Mesh::AddVertex(Vec3 p, Vec3 n, float u, float v) {
    level.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, u, v});
}

void Mesh::AddTriangle(int a, int b, int c) {
    level.indices.push_back(a);
    level.indices.push_back(b);
    level.indices.push_back(c);
}

void Mesh::AddFlatTriangle(Vec3 a, Vec3 b, Vec3 c, float ua, float va, float ub, float vb, float uc, float vc) {
    // The cross product of the two edges points towards a viewer who sees a, b, c
    // counter-clockwise.
    const Vec3 n = Normalised(Cross(b - a, c - a));
    const int first = VertexCount();
    AddVertex(a, n, ua, va);
    AddVertex(b, n, ub, vb);
    AddVertex(c, n, uc, vc);
    AddTriangle(first, first + 1, first + 2);
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect cell) {
    // Summing the cross products of both halves averages their normals, so a slightly non-planar
    // quad still gets a single normal.
    const Vec3 n = Normalised(Cross(b - a, c - a) + Cross(c - a, d - a));
    const int first = VertexCount();
    AddVertex(a, n, cell.u0, cell.v0);
    AddVertex(b, n, cell.u1, cell.v0);
    AddVertex(c, n, cell.u1, cell.v1);
    AddVertex(d, n, cell.u0, cell.v1);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Mesh::AddBox(Vec3 low, Vec3 high, UvRect sides, UvRect top) {
    // The digits after p give x, y, z in order: 1 takes the high coordinate and 0 the low.
    const Vec3 p000 = low, p100 = {high.x, low.y, low.z}, p110 = {high.x, high.y, low.z}, p010 = {low.x, high.y, low.z};
    const Vec3 p001 = {low.x, low.y, high.z}, p101 = {high.x, low.y, high.z}, p111 = high,
               p011 = {low.x, high.y, high.z};
    // Each side starts at its two ground corners, counter-clockwise seen from outside, so the
    // cell's bottom edge lies along the ground.
    AddQuad(p000, p100, p101, p001, sides); // -y
    AddQuad(p100, p110, p111, p101, sides); // +x
    AddQuad(p110, p010, p011, p111, sides); // +y
    AddQuad(p010, p000, p001, p011, sides); // -x
    AddQuad(p001, p101, p111, p011, top);
}

void Mesh::AddFrustum(Vec3 base, float r0, float r1, float height, int segments, UvRect cell) {
    // The radius lost per unit of height tilts the side normals upwards when the top is narrower
    // than the base.
    const float slope = (r0 - r1) / height;
    const int first = VertexCount();
    // There are segments + 1 columns: the last repeats the first position but takes u at the
    // cell's right edge, so the texture does not run back across the seam.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        const Vec3 n = Normalised({c, s, slope});
        const float u = cell.U(static_cast<float>(i) / static_cast<float>(segments));
        AddVertex(base + Vec3{r0 * c, r0 * s, 0.0f}, n, u, cell.v0);
        AddVertex(base + Vec3{r1 * c, r1 * s, height}, n, u, cell.v1);
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices come in pairs (bottom at even offsets, top at odd ones), so a and a + 2 are
        // neighbouring bottom vertices.
        const int a = first + 2 * i;
        AddTriangle(a, a + 2, a + 3);
        // When r1 is 0 the top vertices coincide, so the second triangle would have no area and is
        // left out.
        if (r1 > 0.0f) AddTriangle(a, a + 3, a + 1);
    }
    if (r1 <= 0.0f) return;
    // The cap gets its own vertices with an up normal, so its rim stays sharp against the smooth
    // sides; the disc is mapped into the cell.
    const int centre = VertexCount();
    AddVertex(base + Vec3{0.0f, 0.0f, height}, {0.0f, 0.0f, 1.0f}, cell.U(0.5f), cell.V(0.5f));
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(segments);
        AddVertex(base + Vec3{r1 * std::cos(a), r1 * std::sin(a), height}, {0.0f, 0.0f, 1.0f},
                  cell.U(0.5f + 0.5f * std::cos(a)), cell.V(0.5f + 0.5f * std::sin(a)));
    }
    for (int i = 0; i < segments; ++i)
        AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

void Mesh::AddEllipsoid(Vec3 centre, Vec3 radii, int segments, int rings, UvRect cell) {
    const int first = VertexCount();
    for (int r = 0; r <= rings; ++r) {
        // Polar angle 0 puts the first ring at the bottom pole (z = -radius); rings reaches the
        // top.
        const float polar = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * pi * static_cast<float>(i) / static_cast<float>(segments);
            const Vec3 unit = {std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a), -std::cos(polar)};
            const Vec3 p = {unit.x * radii.x, unit.y * radii.y, unit.z * radii.z};
            // Dividing by the radii gives the ellipsoid's surface normal, which differs from the
            // point's direction when the radii are unequal.
            const Vec3 n = Normalised({unit.x / radii.x, unit.y / radii.y, unit.z / radii.z});
            AddVertex(centre + p, n, cell.U(static_cast<float>(i) / segments), cell.V(static_cast<float>(r) / rings));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < segments; ++i) {
            const int a = first + r * row + i;
            // All of ring 0 sits on the bottom pole, so this triangle would have no area there;
            // the next one is likewise skipped at the top pole.
            if (r > 0) AddTriangle(a, a + 1, a + row + 1);
            if (r < rings - 1) AddTriangle(a, a + row + 1, a + row);
        }
}
