/*
 * Builds the meshes for building parts: wall rows, gable and flat roofs, chimneys and plinths.
 * Each adds quads to a Mesh with atlas cells from FacadeUv. Level of detail decides how finely
 * roofs are split and whether overhang and parapet faces are added at all. A gable roof is always
 * built with its ridge along x; when it should run along y, TurnQuarter rotates every vertex added
 * since the roof began.
 */
#include "datagen/BuildingParts.h"

#include <algorithm>
#include <cmath>

namespace {

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

} // namespace

std::vector<Vec3> Corners(float width, float depth, float z) {
    const float x = width / 2, y = depth / 2;
    return {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}};
}

void AddWallRow(Mesh& mesh, Vec3 from, Vec3 to, float height, const std::vector<FacadeCell>& bays) {
    const float n = static_cast<float>(bays.size());
    for (size_t i = 0; i < bays.size(); ++i) {
        // Each bay takes an equal share of the wall; an empty list adds nothing.
        const Vec3 a = Lerp(from, to, i / n), b = Lerp(from, to, (i + 1) / n);
        mesh.AddQuad(a, b, b + Vec3{0, 0, height}, a + Vec3{0, 0, height}, FacadeUv(bays[i]));
    }
}

// Positions and normals are rotated, z is left alone and triangles are not touched, so firstVertex
// must mark where the part's vertices begin.
void TurnQuarter(ModelLevel& level, int firstVertex) {
    for (size_t i = static_cast<size_t>(firstVertex); i < level.vertices.size(); ++i) {
        ModelVertex& v = level.vertices[i];
        const float x = v.x, nx = v.nx;
        v.x = -v.y;
        v.y = x;
        v.nx = -v.ny;
        v.ny = nx;
    }
}

void AddGableRoof(Mesh& mesh, const GableRoof& r, Detail detail) {
    // Built with the ridge along x, then turned when it runs along y.
    const int first = mesh.VertexCount();
    // halfLength includes the overhang at the gable ends and edgeY includes it at the eaves. lowZ
    // carries the slope down beyond the wall. Example: span 8, rise 3, overhang 0.4 and eaves at 5
    // give lowZ = 5 - 0.4 * 3 / 4 = 4.7.
    const float halfSpan = r.span / 2, halfLength = r.length / 2 + r.overhang;
    const float edgeY = halfSpan + r.overhang;
    const float lowZ = r.eaveZ - r.overhang * r.rise / halfSpan, topZ = r.eaveZ + r.rise;
    // One roof cell covers about 3 m of a slope near by; beyond 130 m the tiles are a few
    // pixels and each slope is one face.
    const int bays = detail != Detail::Near ? 1 : std::max(1, static_cast<int>(std::lround(2 * halfLength / 3.0f)));
    const UvRect roofCell = FacadeUv(FacadeCell::Roof), eave = FacadeUv(FacadeCell::Eave);
    for (int i = 0; i < bays; ++i) {
        const float x0 = -halfLength + 2 * halfLength * i / bays, x1 = -halfLength + 2 * halfLength * (i + 1) / bays;
        // The two slopes are wound in mirror order so that each faces away from the ridge's other
        // side.
        mesh.AddQuad({x0, -edgeY, lowZ}, {x1, -edgeY, lowZ}, {x1, 0, topZ}, {x0, 0, topZ}, roofCell);
        mesh.AddQuad({x1, edgeY, lowZ}, {x0, edgeY, lowZ}, {x0, 0, topZ}, {x1, 0, topZ}, roofCell);
    }
    const UvRect back = FacadeUv(FacadeCell::Gable), front = FacadeUv(r.frontGable);
    const float wallX = r.length / 2;
    // The gable triangles stand at the walls, not at the overhang, with the apex mapped to the
    // middle of the cell's width.
    mesh.AddFlatTriangle({wallX, -halfSpan, r.eaveZ}, {wallX, halfSpan, r.eaveZ}, {wallX, 0, topZ}, back.u0, back.v0,
                         back.u1, back.v0, back.U(0.5f), back.v1);
    mesh.AddFlatTriangle({-wallX, halfSpan, r.eaveZ}, {-wallX, -halfSpan, r.eaveZ}, {-wallX, 0, topZ}, front.u0,
                         front.v0, front.u1, front.v0, front.U(0.5f), front.v1);
    if (detail == Detail::Near && r.overhang > 0) {
        const float board = 0.18f;
        // Undersides, seen from the street below the eaves.
        mesh.AddQuad({halfLength, -edgeY, lowZ}, {-halfLength, -edgeY, lowZ}, {-halfLength, 0, topZ},
                     {halfLength, 0, topZ}, eave);
        mesh.AddQuad({-halfLength, edgeY, lowZ}, {halfLength, edgeY, lowZ}, {halfLength, 0, topZ},
                     {-halfLength, 0, topZ}, eave);
        // Fascia boards along the eaves and barge boards along the gable edges.
        mesh.AddQuad({-halfLength, -edgeY, lowZ - board}, {halfLength, -edgeY, lowZ - board},
                     {halfLength, -edgeY, lowZ}, {-halfLength, -edgeY, lowZ}, eave);
        mesh.AddQuad({halfLength, edgeY, lowZ - board}, {-halfLength, edgeY, lowZ - board}, {-halfLength, edgeY, lowZ},
                     {halfLength, edgeY, lowZ}, eave);
        // At each gable end, two barge boards hang board metres below the slope edges, one from
        // each eave up to the ridge.
        for (int side = -1; side <= 1; side += 2) {
            const float x = side * halfLength;
            const Vec3 lowA = {x, -side * edgeY, lowZ}, lowB = {x, side * edgeY, lowZ}, top = {x, 0, topZ};
            const Vec3 drop = {0, 0, -board};
            mesh.AddQuad(lowA + drop, top + drop, top, lowA, eave);
            mesh.AddQuad(top + drop, lowB + drop, lowB, top, eave);
        }
    }
    // The turn comes last so it catches every vertex this roof added.
    if (r.ridgeAlongY) TurnQuarter(mesh.Level(), first);
}

void AddFlatRoof(Mesh& mesh, float width, float depth, float z, Detail detail) {
    const float x = width / 2, y = depth / 2;
    const bool near = detail == Detail::Near;
    // The deck is seen from above only, mostly from afar: a roof cell spans 12 m of it.
    const int columns = near ? std::max(1, static_cast<int>(std::lround(width / 12.0f))) : 1;
    for (int i = 0; i < columns; ++i) {
        const float x0 = -x + width * i / columns, x1 = -x + width * (i + 1) / columns;
        mesh.AddQuad({x0, -y, z}, {x1, -y, z}, {x1, y, z}, {x0, y, z}, FacadeUv(FacadeCell::Roof));
    }
    if (!near) return;
    // The parapet: the walls carried up, a cap and the inner face, one face each per side.
    const float t = 0.3f, h = 0.6f;
    // The inner ring is inset by the parapet's thickness on every side.
    const std::vector<Vec3> out = Corners(width, depth, z), in = Corners(width - 2 * t, depth - 2 * t, z);
    const Vec3 up = {0, 0, h};
    const UvRect wall = FacadeUv(FacadeCell::Wall), cap = FacadeUv(FacadeCell::Metal);
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        mesh.AddQuad(out[side], out[next], out[next] + up, out[side] + up, wall);
        mesh.AddQuad(out[side] + up, out[next] + up, in[next] + up, in[side] + up, cap);
        // Wound opposite to the outer wall so it faces the roof deck.
        mesh.AddQuad(in[next], in[side], in[side] + up, in[next] + up, wall);
    }
}

// A 0.7 m square stack centred on (x, y).
void AddChimney(Mesh& mesh, float x, float y, float bottomZ, float topZ) {
    mesh.AddBox({x - 0.35f, y - 0.35f, bottomZ}, {x + 0.35f, y + 0.35f, topZ}, FacadeUv(FacadeCell::Brick),
                FacadeUv(FacadeCell::Metal));
}

void AddPlinth(Mesh& mesh, float width, float depth, float height) {
    // Stands 5 cm proud of the walls on every side.
    const float x = width / 2 + 0.05f, y = depth / 2 + 0.05f;
    mesh.AddBox({-x, -y, 0}, {x, y, height}, FacadeUv(FacadeCell::Plinth), FacadeUv(FacadeCell::Plinth));
}
