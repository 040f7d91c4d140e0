/*
 * Covers the whole map square with ground triangles. The grid frame is cut at every band edge, 5,
 * 7.5 and 11.5 either side of each street line, so each rectangle between cuts has one surface,
 * found by sampling its centre. Runs of equal surface along u are merged, and each rectangle is
 * turned into the world, clipped to every 250-metre cell it overlaps and fanned into triangles.
 * Texture coordinates follow from grid position alone, so adjacent pieces of one surface line up.
 */
#include "datagen/TownGround.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double cellSize = 250.0, mapHalf = 2000.0;

enum Band { Carriageway, Parking, Pavement, Beyond };

// A surface: its texture and how its texture coordinates follow the grid's frame.
struct Surface {
    const char* texture;
    double scaleU, scaleV;   // metres per texture repeat across u and v
    double offsetU, offsetV; // grid coordinates of texture coordinate 0
    bool swap;               // the texture's length (t) runs along u
    bool operator==(const Surface& o) const {
        return std::string(texture) == o.texture && scaleU == o.scaleU && scaleV == o.scaleV && offsetU == o.offsetU &&
               offsetV == o.offsetV && swap == o.swap;
    }
};

Band BandOf(double distance) {
    if (distance < street::carriageway) return Carriageway;
    if (distance < street::parking) return Parking;
    if (distance < street::pavement) return Pavement;
    return Beyond;
}

// The nearest band of a street along v at (gu, gv); `line` tells which street. Each
// street reaches to the far kerb of the crossing streets at its ends.
Band BandAlongV(const TownGrid& grid, double gu, double gv, int& line) {
    Band best = Beyond;
    for (int i = 0; i < static_cast<int>(grid.u.size()); ++i) {
        const Band band = BandOf(std::fabs(gu - grid.u[i]));
        // The enum runs from nearest out, so a line is skipped unless it gives a nearer band than
        // any found so far, and it only counts where a street segment on it exists.
        if (band >= best) continue;
        for (int j = 0; j + 1 < static_cast<int>(grid.v.size()); ++j)
            if (grid.HasStreetAlongV(i, j) && gv > grid.v[j] - street::carriageway &&
                gv < grid.v[j + 1] + street::carriageway) {
                best = band;
                line = i;
                break;
            }
    }
    return best;
}

Band BandAlongU(const TownGrid& grid, double gu, double gv, int& line) {
    Band best = Beyond;
    for (int j = 0; j < static_cast<int>(grid.v.size()); ++j) {
        const Band band = BandOf(std::fabs(gv - grid.v[j]));
        if (band >= best) continue;
        for (int i = 0; i + 1 < static_cast<int>(grid.u.size()); ++i)
            if (grid.HasStreetAlongU(i, j) && gu > grid.u[i] - street::carriageway &&
                gu < grid.u[i + 1] + street::carriageway) {
                best = band;
                line = j;
                break;
            }
    }
    return best;
}

int BlockIndex(const std::vector<double>& lines, double value) {
    return static_cast<int>(std::upper_bound(lines.begin(), lines.end(), value) - lines.begin()) - 1;
}

Surface SurfaceAt(const TownGrid& grid, double gu, double gv) {
    int lineU = 0, lineV = 0;
    const Band alongV = BandAlongV(grid, gu, gv, lineU), alongU = BandAlongU(grid, gu, gv, lineV);
    const double lanes = 2 * street::carriageway;
    if (alongV == Carriageway && alongU == Carriageway) return {"sankryza.tga", 10, 10, 0, 0, false};
    if (alongV == Carriageway) return {"asfaltas.tga", lanes, 20, grid.u[lineU] - street::carriageway, 0, false};
    if (alongU == Carriageway) return {"asfaltas.tga", 20, lanes, 0, grid.v[lineV] - street::carriageway, true};
    const Band nearest = std::min(alongV, alongU);
    if (nearest == Parking) return {"sankryza.tga", 10, 10, 0, 0, false};
    if (nearest == Pavement) return {"saligatvis.tga", 4, 4, 0, 0, false};
    // BlockIndex gives -1 below the first line and a past-the-end index above the last, both of
    // which Style reads as None, so the fields stay grass.
    if (grid.Style(BlockIndex(grid.u, gu), BlockIndex(grid.v, gv)) == BlockStyle::Church)
        return {"trinkeles.bmp", 6, 6, 0, 0, false};
    return {"zole.tga", 16, 16, 0, 0, false};
}

// Cuts at low, high and the band edges on both sides of every line between them, sorted without
// repeats. Block edges need no cuts of their own: each block side carries a street, so its line
// lies within street bands.
std::vector<double> Breaks(const std::vector<double>& lines, double low, double high) {
    std::vector<double> b = {low, high};
    for (double l : lines)
        for (double d : {street::carriageway, street::parking, street::pavement})
            for (double s : {-1.0, 1.0})
                if (l + s * d > low && l + s * d < high) b.push_back(l + s * d);
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

// Sutherland-Hodgman against one side of the cell: keeps the points where
// sign * (coordinate - limit) >= 0.
std::vector<TownPoint> ClipSide(const std::vector<TownPoint>& polygon, bool useX, double limit, double sign) {
    std::vector<TownPoint> out;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const TownPoint a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        const double da = sign * ((useX ? a.x : a.y) - limit), db = sign * ((useX ? b.x : b.y) - limit);
        if (da >= 0) out.push_back(a);
        // An edge that crosses the limit adds its crossing point; a vertex lying exactly on the
        // limit is kept and may be added again here with t = 0, a repeat that AddPolygon drops.
        if ((da < 0) != (db < 0)) {
            const double t = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

struct GroundWriter {
    const TownGrid& grid;
    MapFile& map;

    // A linear search finds the texture name, which is appended on first use, so each name is
    // stored once.
    int32_t TextureIndex(const char* name) {
        for (size_t k = 0; k < map.textureNames.size(); ++k)
            if (map.textureNames[k] == name) return static_cast<int32_t>(k);
        map.textureNames.push_back(name);
        return static_cast<int32_t>(map.textureNames.size()) - 1;
    }

    int32_t AddVertex(TownPoint p, const Surface& s) {
        const TownPoint g = grid.ToGrid(p.x, p.y);
        const double a = (g.x - s.offsetU) / s.scaleU, b = (g.y - s.offsetV) / s.scaleV;
        map.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 0.0f, 0.0f, 0.0f, 1.0f,
                                static_cast<float>(s.swap ? b : a), static_cast<float>(s.swap ? a : b)});
        return static_cast<int32_t>(map.vertices.size()) - 1;
    }

    // A fan over the clipped polygon; rotation keeps the grid's counter-clockwise order.
    void AddPolygon(const std::vector<TownPoint>& polygon, const Surface& s) {
        // Clipping can repeat points, and a rectangle clipped away leaves fewer than three;
        // repeats closer than 1e-4 are dropped, including one that closes the ring, and such a
        // polygon draws nothing.
        std::vector<TownPoint> p;
        for (const TownPoint& q : polygon)
            if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > 1e-4) p.push_back(q);
        while (p.size() > 1 && std::hypot(p.front().x - p.back().x, p.front().y - p.back().y) <= 1e-4) p.pop_back();
        if (p.size() < 3) return;
        const int32_t texture = TextureIndex(s.texture);
        const int32_t first = AddVertex(p[0], s);
        int32_t previous = AddVertex(p[1], s);
        for (size_t k = 2; k < p.size(); ++k) {
            // The clipped polygon is convex, so a fan from its first point covers it; this is
            // twice the fan triangle's signed area, and only a triangle flattened by collinear
            // clipped points fails the test, though its vertex is still added.
            const double area = (p[k - 1].x - p[0].x) * (p[k].y - p[0].y) - (p[k - 1].y - p[0].y) * (p[k].x - p[0].x);
            const int32_t next = AddVertex(p[k], s);
            if (area > 1e-9) map.triangles.push_back({first, previous, next, texture});
            previous = next;
        }
    }

    void AddRectangle(double u0, double v0, double u1, double v1, const Surface& s) {
        const std::vector<TownPoint> corners = {grid.ToWorld(u0, v0), grid.ToWorld(u1, v0), grid.ToWorld(u1, v1),
                                                grid.ToWorld(u0, v1)};
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const TownPoint& c : corners) {
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        }
        // The world bounding box of the turned rectangle picks the cells to try, clamped to the
        // map's 16 by 16 cells; x0 = -1359, for example, gives floor(641 / 250) = column 2. A cell
        // the box touches but the rectangle misses clips to nothing.
        const int c0 = std::max(0, static_cast<int>(std::floor((x0 + mapHalf) / cellSize)));
        const int c1 = std::min(15, static_cast<int>(std::floor((x1 + mapHalf) / cellSize)));
        const int r0 = std::max(0, static_cast<int>(std::floor((y0 + mapHalf) / cellSize)));
        const int r1 = std::min(15, static_cast<int>(std::floor((y1 + mapHalf) / cellSize)));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const double cx0 = -mapHalf + c * cellSize, cy0 = -mapHalf + r * cellSize;
                std::vector<TownPoint> p = ClipSide(corners, true, cx0, 1);
                p = ClipSide(p, true, cx0 + cellSize, -1);
                p = ClipSide(p, false, cy0, 1);
                p = ClipSide(p, false, cy0 + cellSize, -1);
                AddPolygon(p, s);
            }
    }
};

} // namespace

void AddGround(const TownGrid& grid, MapFile& map) {
    // The grid-frame extent of the whole map square.
    double lowU = 1e9, highU = -1e9, lowV = 1e9, highV = -1e9;
    // The four map corners, turned into the grid frame, bound the strips; one extra metre on each
    // side keeps the outermost cuts past the map.
    for (double x : {-mapHalf, mapHalf})
        for (double y : {-mapHalf, mapHalf}) {
            const TownPoint g = grid.ToGrid(x, y);
            lowU = std::min(lowU, g.x), highU = std::max(highU, g.x), lowV = std::min(lowV, g.y), highV = std::max(highV, g.y);
        }
    const std::vector<double> us = Breaks(grid.u, lowU - 1, highU + 1), vs = Breaks(grid.v, lowV - 1, highV + 1);
    GroundWriter writer = {grid, map};
    for (size_t b = 0; b + 1 < vs.size(); ++b) {
        size_t a = 0;
        while (a + 1 < us.size()) {
            const double cv = (vs[b] + vs[b + 1]) / 2;
            const Surface s = SurfaceAt(grid, (us[a] + us[a + 1]) / 2, cv);
            size_t end = a + 1; // merge the neighbours of the same surface along u
            while (end + 1 < us.size() && SurfaceAt(grid, (us[end] + us[end + 1]) / 2, cv) == s) ++end;
            // Equality covers the texture name's content and the offsets, so the lane textures of
            // two streets never join; merging saves triangles and leaves texture coordinates
            // unchanged.
            writer.AddRectangle(us[a], vs[b], us[end], vs[b + 1], s);
            a = end;
        }
    }
}
