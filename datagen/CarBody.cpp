/*
 * Builds the car body and wheel models from a CarShape. The two finer levels are lofted: a
 * cross-section loop is made at each station along the length, including shrinking cap rings
 * beyond each end. Neighbouring loops are joined by quads with smoothed normals. Each quad's
 * region is chosen from its centre and normal and sets its atlas mapping. The coarsest level is a
 * few flat faces traced through the same key points. DeckZ and CabinZ give the heights along y and
 * are shared by the sections, the classifier and the far body.
 */
#include "datagen/CarBody.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/Mesh.h"

namespace {

const float pi = 3.14159265358979f;

enum class Region { Paint, Glass, Headlight, Taillight, Grille, Plate, Trim, Arch };

// The two large regions are insets of atlas halves; the small parts come from AtlasCell.
UvRect RegionUv(Region region) {
    switch (region) {
    case Region::Paint: return {0.01f, 0.01f, 0.49f, 0.49f};
    case Region::Glass: return {0.51f, 0.01f, 0.99f, 0.49f};
    case Region::Headlight: return AtlasCell(0, 2, 4, 4, carAtlasSize);
    case Region::Taillight: return AtlasCell(1, 2, 4, 4, carAtlasSize);
    case Region::Grille: return AtlasCell(2, 2, 4, 4, carAtlasSize);
    case Region::Plate: return AtlasCell(3, 2, 4, 4, carAtlasSize);
    case Region::Trim: return AtlasCell(0, 3, 4, 4, carAtlasSize);
    case Region::Arch: return AtlasCell(1, 3, 4, 4, carAtlasSize);
    }
    return {0, 0, 1, 1};
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// A clamped linear ramp from z0 at y0 to z1 at y1; y1 may be smaller than y0. Example: a y halfway
// between them gives the midpoint of z0 and z1.
float Step(float y, float y0, float y1, float z0, float z1) {
    return Lerp(z0, z1, std::fmin(1.0f, std::fmax(0.0f, (y - y0) / (y1 - y0))));
}

// Ahead of the windscreen base the hood ramps down towards the nose. Behind the rear window base
// the deck ramps from the belt to the tail height. Between them it stays at the belt line.
float DeckZ(const CarShape& s, float y) {
    if (y > s.windscreenBaseY) return Step(y, s.windscreenBaseY, s.length / 2, s.hoodRearZ, s.hoodFrontZ);
    if (y < s.rearWindowBaseY) return Step(y, s.rearWindowBaseY, -s.length / 2, s.beltZ, s.deckRearZ);
    return s.beltZ;
}

// The windscreen and rear window rise from the deck to the roof between their base and the roof's
// end.
float CabinZ(const CarShape& s, float y) {
    const float deck = DeckZ(s, y);
    if (y > s.windscreenBaseY || y < s.rearWindowBaseY) return deck;
    if (y > s.roofFrontY) return Step(y, s.windscreenBaseY, s.roofFrontY, deck, s.roofZ);
    if (y < s.roofRearY) return Step(y, s.rearWindowBaseY, s.roofRearY, deck, s.roofZ);
    return s.roofZ;
}

// One side of a cross-section, from the bottom centre to the top centre, as (x, z).
struct Point2 {
    float x, z;
};

std::vector<Point2> HalfProfile(const CarShape& s, float y, int lod) {
    // 1 at the ends and tiny in the middle: at a quarter of the length from the centre, (0.5)^4 ≈
    // 0.06, which narrows the body by only 0.4%.
    const float taper = std::pow(std::fabs(2.0f * y / s.length), 4.0f);
    const float w = s.halfWidth * (1.0f - 0.07f * taper);
    const float deck = DeckZ(s, y), cabin = CabinZ(s, y);
    const float baseWidth = 0.9f * w, topWidth = 0.72f * w;
    // Ten keys from the bottom centre to the top centre. Key 6 is the base of the glasshouse. The
    // top centre rises 2 cm where a cabin stands above the deck.
    const std::vector<Point2> keys = {{0, s.bottomZ},
            {0.92f * w, s.bottomZ},
            {w, s.bottomZ + 0.12f},
            {w, Lerp(s.bottomZ, deck, 0.55f)},
            {w, deck - 0.1f},
            {0.97f * w, deck},
            {baseWidth, deck + 0.01f},
            {topWidth, Lerp(deck, cabin, 0.9f)},
            {0.6f * w, cabin},
            {0, cabin + (cabin > deck + 0.05f ? 0.02f : 0.0f)}};
    if (lod == 1) return keys;
    // The finest level rounds the side, the deck and the roof with extra points.
    std::vector<Point2> fine;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        fine.push_back(keys[i]);
        // A slightly bulged midpoint follows keys 3, 5 and 8, giving 13 points. Key 6 then sits at
        // index 8, the cabinFirst used for level 0.
        if (i == 3 || i == 5 || i == 8) fine.push_back({(keys[i].x + keys[i + 1].x) / 2 + 0.01f, (keys[i].z + keys[i + 1].z) / 2});
    }
    fine.push_back(keys.back());
    return fine;
}

struct Station {
    float y;
    float shrink; // 1 for the body, less for the rounded ends
    std::vector<Vec3> loop;
};

std::vector<float> StationYs(const CarShape& s, int lod) {
    const float half = s.length / 2;
    // The key stations. Level 0 adds seven evenly spaced ones; a car 4.4 m long gets one every
    // 0.55 m.
    std::vector<float> ys = {-half, s.rearWindowBaseY, s.roofRearY, s.roofFrontY, s.windscreenBaseY, half};
    const int uniform = lod == 0 ? 8 : 0;
    for (int i = 1; i < uniform; ++i) ys.push_back(-half + s.length * i / uniform);
    std::sort(ys.begin(), ys.end());
    std::vector<float> distinct;
    for (float y : ys)
        if (distinct.empty() || y - distinct.back() > 0.02f) distinct.push_back(y);
    return distinct;
}

std::vector<Station> BuildStations(const CarShape& s, int lod) {
    std::vector<Station> stations;
    const std::vector<float> ys = StationYs(s, lod);
    for (float y : ys) stations.push_back({y, 1.0f, {}});
    // Rounded ends: two rings that draw the last section in towards its middle.
    const float caps[][2] = {{0.05f, 0.55f}, {0.07f, 0.0f}};
    for (const auto& cap : caps) {
        stations.insert(stations.begin(), {ys.front() - cap[0], cap[1], {}});
        stations.push_back({ys.back() + cap[0], cap[1], {}});
    }
    std::sort(stations.begin(), stations.end(), [](const Station& a, const Station& b) { return a.y < b.y; });
    for (Station& st : stations) {
        // The cap rings lie beyond the body, so they reuse the end section.
        const float profileY = std::fmax(-s.length / 2, std::fmin(s.length / 2, st.y));
        const std::vector<Point2> half = HalfProfile(s, profileY, lod);
        const float centreZ = (s.bottomZ + DeckZ(s, profileY)) / 2;
        std::vector<Point2> loop(half.begin(), half.end());
        // The right side is mirrored down the left, without its first and last points, which the
        // two sides share. Loops hold 18 points at level 1 and 24 at level 0.
        for (int i = static_cast<int>(half.size()) - 2; i >= 1; --i) loop.push_back({-half[i].x, half[i].z});
        for (const Point2& p : loop)
            st.loop.push_back({p.x * st.shrink, st.y, centreZ + (p.z - centreZ) * (0.3f + 0.7f * st.shrink)});
    }
    return stations;
}

// A number plate is about 0.5 m by 0.12 m, just under the lamps.
bool IsPlate(Vec3 c, float lampLow) { return std::fabs(c.x) < 0.25f && c.z > lampLow - 0.16f; }

struct Classifier {
    const CarShape& s;
    // The tests run in order, and the first match wins: faces pointing down, then the cabin, the
    // nose, the tail, and the sides.
    Region Classify(Vec3 c, Vec3 n, bool cabinPart) const {
        const float half = s.length / 2, w = s.halfWidth;
        const float deck = DeckZ(s, std::fmax(-half, std::fmin(half, c.y)));
        if (n.z < -0.5f) return Region::Trim;
        if (cabinPart && CabinZ(s, c.y) > deck + 0.05f) {
            // Roof panels stay paint. Side glass stops 15 cm short of the windscreen base and
            // leaves a pillar within 7 cm of the roof's midpoint.
            const bool roof = std::fabs(n.z) > 0.75f && c.y < s.roofFrontY - 0.02f && c.y > s.roofRearY + 0.02f;
            const bool sideGlass = std::fabs(n.x) > 0.45f && c.y < s.windscreenBaseY - 0.15f && c.y > s.sideGlassRearY &&
                                   std::fabs(c.y - (s.roofFrontY + s.roofRearY) / 2) > 0.07f;
            // Cabin faces not pointing sideways, such as the windscreen and rear window, become
            // glass.
            const bool screen = std::fabs(n.x) < 0.45f;
            if (!roof && (sideGlass || screen)) return Region::Glass;
            return Region::Paint;
        }
        if (n.y > 0.5f && c.y > half - 0.6f) {
            const float lampLow = s.hoodFrontZ - 0.2f;
            // Within 0.2 m below the hood's front edge, the outer 60% of the width is headlight
            // and the middle is grille.
            if (c.z > lampLow && c.z < s.hoodFrontZ) return std::fabs(c.x) > 0.4f * w ? Region::Headlight : Region::Grille;
            if (c.z <= lampLow) return IsPlate(c, lampLow) ? Region::Plate : Region::Trim;
        }
        if (n.y < -0.5f && c.y < -half + 0.6f) {
            const float lampLow = s.deckRearZ - 0.22f;
            if (c.z > lampLow && c.z < s.deckRearZ) return std::fabs(c.x) > 0.45f * w ? Region::Taillight : Region::Paint;
            if (c.z <= lampLow) return IsPlate(c, lampLow) ? Region::Plate : Region::Trim;
        }
        if (std::fabs(n.x) > 0.5f) {
            for (float axle : {s.frontAxleY, s.rearAxleY}) {
                const float dy = c.y - axle, dz = c.z - s.wheelRadius;
                // A side face whose centre lies within wheelRadius + 7 cm of an axle's wheel
                // centre becomes the arch.
                if (dy * dy + dz * dz < (s.wheelRadius + 0.07f) * (s.wheelRadius + 0.07f)) return Region::Arch;
            }
            if (c.z < s.bottomZ + 0.1f) return Region::Trim;
        }
        return Region::Paint;
    }
};

void MapVertex(Region region, const CarShape& s, Vec3 p, float& u, float& v) {
    const UvRect r = RegionUv(region);
    const float half = s.length / 2;
    switch (region) {
    case Region::Paint:
        // u follows the length and v the height, each with a 5% margin.
        u = r.U(0.05f + 0.9f * (p.y + half) / s.length);
        v = r.V(0.05f + 0.9f * std::fmin(1.0f, (p.z - s.bottomZ) / (s.roofZ - s.bottomZ)));
        return;
    case Region::Glass:
        u = r.U(0.05f + 0.9f * (p.y + half) / s.length);
        v = r.V(0.05f + 0.9f * std::fmin(1.0f, std::fmax(0.0f, (p.z - s.beltZ) / (s.roofZ - s.beltZ))));
        return;
    case Region::Headlight:
    case Region::Taillight:
    case Region::Grille:
    case Region::Plate:
        u = r.U(std::fmin(1.0f, std::fabs(p.x) / s.halfWidth));
        v = r.V(0.5f);
        return;
    default:
        u = r.U(0.5f);
        v = r.V(0.5f);
    }
}

// The loop runs up the right side and down the left; both sides share the indices of
// the half profile, 0 at the bottom centre.
size_t ProfileIndex(size_t j, size_t loopSize) { return std::min(j, (loopSize - j) % loopSize); }

void LoftBody(ModelLevel& level, const CarShape& s, int lod) {
    const std::vector<Station> st = BuildStations(s, lod);
    const size_t loopSize = st[0].loop.size();
    // Smooth normals from the faces around every grid point.
    std::vector<Vec3> normals(st.size() * loopSize, Vec3{0, 0, 0});
    auto at = [&](size_t i, size_t j) { return st[i].loop[j % loopSize]; };
    for (size_t i = 0; i + 1 < st.size(); ++i)
        for (size_t j = 0; j < loopSize; ++j) {
            const Vec3 n = Cross(at(i + 1, j) - at(i, j), at(i, j + 1) - at(i, j)) + Cross(at(i + 1, j + 1) - at(i, j + 1), at(i + 1, j + 1) - at(i + 1, j));
            for (size_t k : {i * loopSize + j, i * loopSize + (j + 1) % loopSize, (i + 1) * loopSize + j, (i + 1) * loopSize + (j + 1) % loopSize})
                normals[k] = normals[k] + n;
        }
    Mesh mesh(level);
    const Classifier classifier{s};
    // The index of the half profile's point where the cabin begins, per level.
    const size_t cabinFirst = lod == 0 ? 8 : 6;
    for (size_t i = 0; i + 1 < st.size(); ++i)
        for (size_t j = 0; j < loopSize; ++j) {
            const size_t j1 = (j + 1) % loopSize;
            const Vec3 corners[4] = {at(i, j), at(i + 1, j), at(i + 1, j1), at(i, j1)};
            const size_t ids[4] = {i * loopSize + j, (i + 1) * loopSize + j, (i + 1) * loopSize + j1, i * loopSize + j1};
            const Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
            const Vec3 faceNormal = Normalised(Cross(corners[1] - corners[0], corners[2] - corners[0]) + Cross(corners[2] - corners[0], corners[3] - corners[0]));
            // Only quads with both profile edges at or above the cabin's start count as cabin.
            const bool cabinPart = std::min(ProfileIndex(j, loopSize), ProfileIndex(j1, loopSize)) >= cabinFirst;
            const Region region = classifier.Classify(centre, faceNormal, cabinPart);
            const int first = mesh.VertexCount();
            for (int k = 0; k < 4; ++k) {
                float u, v;
                MapVertex(region, s, corners[k], u, v);
                mesh.AddVertex(corners[k], Normalised(normals[ids[k]]), u, v);
            }
            // Next to a cap ring of shrink 0 one edge of the quad collapses to a point. The
            // triangle built on that edge would have no area, so it is skipped.
            const bool firstCollapsed = std::fabs(corners[0].x - corners[3].x) + std::fabs(corners[0].z - corners[3].z) < 1e-5f;
            const bool nextCollapsed = std::fabs(corners[1].x - corners[2].x) + std::fabs(corners[1].z - corners[2].z) < 1e-5f;
            if (!nextCollapsed) mesh.AddTriangle(first, first + 1, first + 2);
            if (!firstCollapsed) mesh.AddTriangle(first, first + 2, first + 3);
        }
}

// One flat face of the far body, turned to look away from the middle of the car, its
// vertices mapped as the lofted levels map theirs.
// Points that coincide (a van has no boot) are dropped, and with them a face that is
// left without area.
void AddOutwardFace(Mesh& mesh, const CarShape& s, const std::vector<Vec3>& points, Region region) {
    std::vector<Vec3> ring;
    for (size_t i = 0; i < points.size(); ++i) {
        // A point equal to the next one, within 1 mm summed, is dropped.
        const Vec3 d = points[i] - points[(i + 1) % points.size()];
        if (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) > 1e-3f) ring.push_back(points[i]);
    }
    if (ring.size() < 3) return;
    Vec3 n = {0, 0, 0}, centroid = {0, 0, 0};
    for (size_t i = 0; i < ring.size(); ++i) {
        // The sum of edge cross products gives twice the area-weighted normal of a flat polygon,
        // wherever the origin lies.
        n = n + Cross(ring[i], ring[(i + 1) % ring.size()]);
        centroid = centroid + ring[i] * (1.0f / ring.size());
    }
    // The face is turned to point away from (0, 0, mid-height), reversing the points when it
    // points inward.
    const Vec3 away = centroid - Vec3{0, 0, (s.bottomZ + s.roofZ) / 2};
    if (n.x * away.x + n.y * away.y + n.z * away.z < 0) {
        std::reverse(ring.begin(), ring.end());
        n = n * -1.0f;
    }
    n = Normalised(n);
    const int first = mesh.VertexCount();
    for (const Vec3& p : ring) {
        float u, v;
        MapVertex(region, s, p, u, v);
        mesh.AddVertex(p, n, u, v);
    }
    // Fan triangles from the first point; this needs a convex face.
    for (size_t i = 1; i + 1 < ring.size(); ++i) mesh.AddTriangle(first, first + static_cast<int>(i), first + static_cast<int>(i) + 1);
}

// The far body: the side profile drawn flat on both sides, the glasshouse leaning in
// to the roof, and the strip over the top from nose to tail; no bottom.
void BuildFarBody(ModelLevel& level, const CarShape& s) {
    Mesh mesh(level);
    const float half = s.length / 2, w = s.halfWidth, roofW = 0.72f * w;
    const struct { float y, z; } nose = {half, s.hoodFrontZ}, hood = {s.windscreenBaseY, s.hoodRearZ},
                                 roofFront = {s.roofFrontY, s.roofZ}, roofRear = {s.roofRearY, s.roofZ},
                                 belt = {s.rearWindowBaseY, s.beltZ}, tail = {-half, s.deckRearZ};
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * w;
        // Each side panel runs from rear bottom to front bottom, then up over the nose, hood, belt
        // and tail.
        AddOutwardFace(mesh, s, {{x, -half, s.bottomZ}, {x, half, s.bottomZ}, {x, nose.y, nose.z}, {x, hood.y, hood.z},
                                 {x, belt.y, belt.z}, {x, tail.y, tail.z}}, Region::Paint);
        // The side window leans in from the body's width to the roof's 72% width.
        AddOutwardFace(mesh, s, {{x, belt.y, belt.z}, {x, hood.y, hood.z}, {side * roofW, roofFront.y, roofFront.z},
                                 {side * roofW, roofRear.y, roofRear.z}}, Region::Glass);
    }
    // Eight points from the front bottom over the top to the rear bottom make seven quads: nose,
    // hood, windscreen, roof, rear window, boot deck and tail.
    const struct { float y, z, halfWidth; } top[] = {{half, s.bottomZ, w}, {nose.y, nose.z, w}, {hood.y, hood.z, w},
                                                    {roofFront.y, roofFront.z, roofW}, {roofRear.y, roofRear.z, roofW},
                                                    {belt.y, belt.z, w}, {tail.y, tail.z, w}, {-half, s.bottomZ, w}};
    const Region regions[] = {Region::Paint, Region::Paint, Region::Glass, Region::Paint, Region::Glass, Region::Paint, Region::Paint};
    for (int i = 0; i < 7; ++i) {
        const auto& a = top[i];
        const auto& b = top[i + 1];
        AddOutwardFace(mesh, s, {{-a.halfWidth, a.y, a.z}, {a.halfWidth, a.y, a.z}, {b.halfWidth, b.y, b.z}, {-b.halfWidth, b.y, b.z}},
                       regions[i]);
    }
}

ModelHelper Helper(Vec3 pos, Vec3 target) { return {{pos.x, pos.y, pos.z}, {target.x, target.y, target.z}}; }

} // namespace

ModelFile BuildCarBody(const CarShape& s, const char* texture) {
    ModelFile model;
    model.texture = texture;
    const float half = s.length / 2, w = s.halfWidth, cut = 0.3f;
    // The footprint is an octagon with 0.3 m cut off each corner.
    model.outline = {{-w + cut, -half}, {w - cut, -half}, {w, -half + cut}, {w, half - cut},
                     {w - cut, half}, {-w + cut, half}, {-w, half - cut}, {-w, -half + cut}};
    model.radius = OutlineReach(model) + 0.05f;
    model.shadowX0 = -w - 0.2f;
    model.shadowX1 = w + 0.2f;
    // The shadow reaches 0.2 m beyond the sides and 0.25 m beyond the ends.
    model.shadowY0 = -half - 0.25f;
    model.shadowY1 = half + 0.25f;
    // The wheel's outer face stands just outside the body's side.
    const float wheelX = w + 0.01f - s.tyreWidth / 2, r = s.wheelRadius;
    // Four helpers at the wheel centres, each with its target at its own position. The last two
    // have targets away from their positions.
    model.helpers = {Helper({-wheelX, s.frontAxleY, r}, {-wheelX, s.frontAxleY, r}),
                     Helper({wheelX, s.frontAxleY, r}, {wheelX, s.frontAxleY, r}),
                     Helper({-wheelX, s.rearAxleY, r}, {-wheelX, s.rearAxleY, r}),
                     Helper({wheelX, s.rearAxleY, r}, {wheelX, s.rearAxleY, r}),
                     Helper({-0.4f * w, -half - 0.02f, s.bottomZ + 0.1f}, {-0.45f * w, -half - 1.5f, s.bottomZ + 0.25f}),
                     Helper({0, -half - 3.6f, s.roofZ + 1.0f}, {0, half, s.beltZ})};
    // Levels 0 and 1 are lofted with fine and coarse profiles; level 2 is the flat far body.
    for (int lod = 0; lod < 2; ++lod) LoftBody(model.levels[lod], s, lod);
    BuildFarBody(model.levels[2], s);
    return model;
}

ModelFile BuildWheel(float radius, float width, bool alloy) {
    ModelFile model;
    model.texture = "ratai.tga";
    model.radius = radius;
    model.shadowX0 = model.shadowY0 = -radius;
    model.shadowX1 = model.shadowY1 = radius;
    const UvRect tread = AtlasCell(0, 0, 2, 2, 256), face = AtlasCell(alloy ? 1 : 0, 1, 2, 2, 256),
                 inner = AtlasCell(1, 0, 2, 2, 256);
    // The middle level serves cars 130 to 300 away, a traffic car's most common distance.
    const int segments[] = {20, 8, 6};
    const float outer = width / 2;
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        const int n = segments[lod];
        // Far away a wheel is only its outer face: the tread is a sliver under the body
        // and the inner face looks at the car; only close by is the inner face seen.
        const bool far = lod == 2;
        // Level 0 gets outer and inner discs, level 1 only the outer, and level 2 only the outer
        // with no tread.
        const int faces = lod == 0 ? 2 : 1;
        const int first = mesh.VertexCount();
        // n + 1 vertex pairs: the last repeats the first position, so u can alternate 0 and 1 from
        // segment to segment.
        for (int i = 0; i <= n && !far; ++i) {
            const float a = 2 * pi * i / n;
            const Vec3 rim = {radius * std::cos(a), radius * std::sin(a), 0};
            const Vec3 normal = {std::cos(a), std::sin(a), 0};
            mesh.AddVertex(rim + Vec3{0, 0, -outer}, normal, tread.U(static_cast<float>(i % 2)), tread.v0);
            mesh.AddVertex(rim + Vec3{0, 0, outer}, normal, tread.U(static_cast<float>(i % 2)), tread.v1);
        }
        for (int i = 0; i < n && !far; ++i) {
            const int a = first + 2 * i;
            mesh.AddTriangle(a, a + 2, a + 3);
            mesh.AddTriangle(a, a + 3, a + 1);
        }
        // The outer face: the tyre's sidewall ring, then the rim set a little inwards.
        const float rimRadius = lod == 0 ? 0.7f * radius : radius;
        const float rimZ = lod == 0 ? outer - 0.025f : outer;
        for (int side = 0; side < faces; ++side) {
            const bool outside = side == 0;
            const UvRect cell = outside ? face : inner;
            const float z = outside ? rimZ : -outer, facing = outside ? 1.0f : -1.0f;
            const int centre = mesh.VertexCount();
            mesh.AddVertex({0, 0, z}, {0, 0, facing}, cell.U(0.5f), cell.V(0.5f));
            const float discRadius = outside ? rimRadius : radius;
            for (int i = 0; i <= n; ++i) {
                const float a = 2 * pi * i / n, c = std::cos(a), s = std::sin(a);
                // Scaling by discRadius / radius maps a smaller rim disc onto the middle of its
                // cell.
                mesh.AddVertex({discRadius * c, discRadius * s, z}, {0, 0, facing}, cell.U(0.5f + 0.5f * c * discRadius / radius),
                               cell.V(0.5f + 0.5f * s * discRadius / radius));
            }
            for (int i = 0; i < n; ++i) {
                // The inner face points along -z, so its triangles are wound the other way.
                if (outside) mesh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
                else mesh.AddTriangle(centre, centre + 2 + i, centre + 1 + i);
            }
        }
        if (lod != 0) continue;
        const int ring = mesh.VertexCount();
        for (int i = 0; i <= n; ++i) {
            const float a = 2 * pi * i / n, c = std::cos(a), s = std::sin(a);
            // The outer edge's normal is tilted outward. The inner edge's u and v at 0.35 match
            // the rim disc's edge, since 0.5 * 0.7 = 0.35.
            mesh.AddVertex({radius * c, radius * s, outer}, Normalised({0.3f * c, 0.3f * s, 1}), face.U(0.5f + 0.5f * c), face.V(0.5f + 0.5f * s));
            mesh.AddVertex({rimRadius * c, rimRadius * s, rimZ}, {0, 0, 1}, face.U(0.5f + 0.35f * c), face.V(0.5f + 0.35f * s));
        }
        for (int i = 0; i < n; ++i) {
            const int a = ring + 2 * i;
            mesh.AddTriangle(a, a + 2, a + 3);
            mesh.AddTriangle(a, a + 3, a + 1);
        }
    }
    return model;
}
