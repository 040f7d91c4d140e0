#include "datagen/TownEdge.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "datagen/TownObjects.h"

namespace {

// One straight piece of the wall's line; `along` says whether it runs along u.
struct WallPiece {
    bool along;
    double fixed, from, to;
    int outside; // +1 when the town lies on the lower side of the line
    bool operator<(const WallPiece& o) const {
        return std::tie(along, fixed, outside, from) < std::tie(o.along, o.fixed, o.outside, o.from);
    }
};

std::vector<double> Breaks(const std::vector<double>& lines, double margin) {
    std::vector<double> b;
    for (double l : lines) {
        b.push_back(l - margin);
        b.push_back(l + margin);
    }
    std::sort(b.begin(), b.end());
    return b;
}

// The boundary of the union of the blocks, each grown by the wall's offset, as pieces
// between the breaks of a compressed grid.
std::vector<WallPiece> WallPieces(const TownGrid& grid) {
    const double w = street::wall;
    const std::vector<double> us = Breaks(grid.u, w), vs = Breaks(grid.v, w);
    const int nu = static_cast<int>(us.size()) - 1, nv = static_cast<int>(vs.size()) - 1;
    const auto inside = [&](int a, int b) {
        return a >= 0 && b >= 0 && a < nu && b < nv &&
               IsNearTown(grid, (us[a] + us[a + 1]) / 2, (vs[b] + vs[b + 1]) / 2, w);
    };
    std::vector<WallPiece> pieces;
    for (int a = 0; a < nu; ++a)
        for (int b = 0; b < nv; ++b) {
            if (!inside(a, b) || us[a + 1] - us[a] < 1e-6 || vs[b + 1] - vs[b] < 1e-6) continue;
            if (!inside(a, b - 1)) pieces.push_back({true, vs[b], us[a], us[a + 1], -1});
            if (!inside(a, b + 1)) pieces.push_back({true, vs[b + 1], us[a], us[a + 1], 1});
            if (!inside(a - 1, b)) pieces.push_back({false, us[a], vs[b], vs[b + 1], -1});
            if (!inside(a + 1, b)) pieces.push_back({false, us[a + 1], vs[b], vs[b + 1], 1});
        }
    std::sort(pieces.begin(), pieces.end());
    std::vector<WallPiece> runs;
    for (const WallPiece& p : pieces) {
        WallPiece* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->along == p.along && last->fixed == p.fixed && last->outside == p.outside &&
            std::fabs(last->to - p.from) < 1e-6)
            last->to = p.to;
        else
            runs.push_back(p);
    }
    return runs;
}

} // namespace

bool IsNearTown(const TownGrid& grid, double gu, double gv, double margin) {
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        if (gu < grid.u[i] - margin || gu > grid.u[i + 1] + margin) continue;
        for (int j = 0; j < grid.RowCount(); ++j)
            if (grid.HasBlock(i, j) && gv >= grid.v[j] - margin && gv <= grid.v[j + 1] + margin) return true;
    }
    return false;
}

void AddEdgeWall(const TownGrid& grid, MapFile& map) {
    for (const WallPiece& p : WallPieces(grid)) {
        if (p.along)
            PlaceWallRun(grid, map, "siena", {p.from, p.fixed}, {p.to, p.fixed});
        else
            PlaceWallRun(grid, map, "siena", {p.fixed, p.from}, {p.fixed, p.to});
    }
}

// Groves: clusters of trees round random centres in the fields between the wall and
// the edge of the map, most of them where the minimap shows them.
void AddCountryTrees(const TownGrid& grid, MapFile& map) {
    TownRandom random(1618);
    const char* kinds[] = {"medis2", "medis2", "medis1", "berzas"};
    for (int grove = 0; grove < 40; ++grove) {
        const double cx = random.Uniform(minimapLeft, minimapRight + 250), cy = random.Uniform(minimapBottom - 250, minimapTop);
        const int count = 3 + random.Below(6);
        for (int k = 0; k < count; ++k) {
            const double x = cx + random.Uniform(-30, 30), y = cy + random.Uniform(-30, 30);
            if (std::fabs(x) > 1990 || std::fabs(y) > 1990) continue;
            const TownPoint g = grid.ToGrid(x, y);
            if (IsNearTown(grid, g.x, g.y, street::wall + 8)) continue;
            PlaceObject(grid, map, kinds[random.Below(4)], g.x, g.y, random.Uniform(-180, 180));
        }
    }
}
