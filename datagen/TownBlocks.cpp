#include "datagen/TownBlocks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/TownObjects.h"

namespace {

const double pi = 3.14159265358979323846;

struct Box {
    double u0, v0, u1, v1;
};

// One side of a block's inner rectangle, walked counter-clockwise: `inward` points into
// the block, and a model turned by `angle` shows its front (-y) to the street.
struct BlockSide {
    TownPoint start, along, inward;
    double angle, length;
};

struct BlockLayout {
    const TownGrid& grid;
    MapFile& map;
    TownRandom& random;
    Box inner; // the block inside its pavements
    std::vector<Box> taken;

    bool IsFree(const Box& b, double clearance) const {
        if (b.u0 < inner.u0 || b.v0 < inner.v0 || b.u1 > inner.u1 || b.v1 > inner.v1) return false;
        for (const Box& t : taken)
            if (b.u0 < t.u1 + clearance && t.u0 < b.u1 + clearance && b.v0 < t.v1 + clearance && t.v0 < b.v1 + clearance)
                return false;
        return true;
    }

    // The ground box of a model at (gu, gv), turned by a multiple of 90 degrees.
    static Box FootprintBox(const Footprint& f, double gu, double gv, double angle) {
        const double a = angle * pi / 180, c = std::round(std::cos(a)), s = std::round(std::sin(a));
        Box box = {1e9, 1e9, -1e9, -1e9};
        for (double x : {-f.width / 2, f.width / 2})
            for (double y : {f.frontY, f.frontY + f.depth}) {
                const double u = gu + x * c - y * s, v = gv + x * s + y * c;
                box = {std::min(box.u0, u), std::min(box.v0, v), std::max(box.u1, u), std::max(box.v1, v)};
            }
        return box;
    }

    bool TryPlace(const char* type, double gu, double gv, double angle, double clearance) {
        const Box box = FootprintBox(FootprintOf(type), gu, gv, angle);
        if (!IsFree(box, clearance)) return false;
        taken.push_back(box);
        PlaceObject(grid, map, type, gu, gv, angle);
        return true;
    }

    BlockSide Side(int k) const {
        const double w = inner.u1 - inner.u0, h = inner.v1 - inner.v0;
        switch (k) {
        case 0: return {{inner.u0, inner.v0}, {1, 0}, {0, 1}, 0, w};
        case 1: return {{inner.u1, inner.v0}, {0, 1}, {-1, 0}, 90, h};
        case 2: return {{inner.u1, inner.v1}, {-1, 0}, {0, -1}, 180, w};
        default: return {{inner.u0, inner.v1}, {0, -1}, {1, 0}, -90, h};
        }
    }

    static TownPoint At(const BlockSide& side, double along, double in) {
        return {side.start.x + side.along.x * along + side.inward.x * in,
                side.start.y + side.along.y * along + side.inward.y * in};
    }

    // Buildings along one side, fronts `setback` behind the pavement, with random gaps;
    // with `fences`, a fence runs back from the pavement between two neighbours.
    void FillSide(const BlockSide& side, const std::vector<const char*>& menu, double setback, double gapLow,
                  double gapHigh, bool fences) {
        double t = random.Uniform(gapLow, gapHigh);
        double lastEnd = -1;
        while (t < side.length) {
            const char* type = menu[random.Below(static_cast<int>(menu.size()))];
            const Footprint& f = FootprintOf(type);
            if (t + f.width > side.length) break;
            const TownPoint origin = At(side, t + f.width / 2, setback - f.frontY);
            if (!TryPlace(type, origin.x, origin.y, side.angle, 0.4)) {
                t += 2;
                continue;
            }
            if (fences && lastEnd >= 0 && t - lastEnd > 3 && random.Chance(0.35)) {
                const TownPoint mid = At(side, (lastEnd + t) / 2, 0.6 + FootprintOf("tvora").width / 2);
                TryPlace("tvora", mid.x, mid.y, side.angle + 90, 0.3);
            }
            lastEnd = t + f.width;
            t = lastEnd + random.Uniform(gapLow, gapHigh);
        }
    }

    void FillSides(const std::vector<const char*>& menu, double setback, double gapLow, double gapHigh, bool fences) {
        for (int k : {0, 2, 1, 3}) FillSide(Side(k), menu, setback, gapLow, gapHigh, fences);
    }

    void ScatterTrees(int count, const std::vector<const char*>& kinds) {
        for (int tries = 0; tries < count * 12 && count > 0; ++tries) {
            const char* type = kinds[random.Below(static_cast<int>(kinds.size()))];
            const double u = random.Uniform(inner.u0 + 3, inner.u1 - 3), v = random.Uniform(inner.v0 + 3, inner.v1 - 3);
            if (TryPlace(type, u, v, random.Uniform(-180, 180) > 0 ? 0 : 90, 1.0)) --count;
        }
    }

    // The church in the middle of its square, fronting -v, inside a low stone wall
    // with a gate in front.
    void PlaceChurch() {
        const double cu = (inner.u0 + inner.u1) / 2, cv = (inner.v0 + inner.v1) / 2 + 1.5;
        TryPlace("baznycia", cu, cv, 0, 0);
        const double left = cu - 14, right = cu + 14, front = cv - 23, back = cv + 17;
        PlaceWallRun(grid, map, "siena", {left, front}, {cu - 3.5, front});
        PlaceWallRun(grid, map, "siena", {cu + 3.5, front}, {right, front});
        PlaceWallRun(grid, map, "siena", {right, front}, {right, back});
        PlaceWallRun(grid, map, "siena", {right, back}, {left, back});
        PlaceWallRun(grid, map, "siena", {left, back}, {left, front});
        taken.push_back({left - 1, front - 1, right + 1, back + 1});
    }
};

void LayOutBlock(BlockLayout& block, BlockStyle style) {
    switch (style) {
    case BlockStyle::OldTown:
        // Gardens between the houses: a street of them every few metres is more than the
        // budget allows in the old town's crowded views.
        block.FillSides({"namas2", "namas3", "parduotuve", "namas2", "namas3"}, 0.5, 11.0, 22.0, false);
        block.ScatterTrees(4, {"medis1", "berzas"});
        break;
    case BlockStyle::Houses:
        block.FillSides({"namas1", "namas3", "namas1", "namas2"}, 5.0, 18.0, 34.0, true);
        block.ScatterTrees(3, {"medis1", "medis2", "berzas"});
        break;
    case BlockStyle::Apartments:
        // Wide lawns between the blocks: their many storeys are what fills the view.
        block.FillSides({"blokas1", "blokas2"}, 7.0, 22.0, 36.0, false);
        block.ScatterTrees(6, {"medis1", "berzas", "berzas"});
        break;
    case BlockStyle::Park:
        block.ScatterTrees(16, {"medis1", "medis2", "berzas", "medis1"});
        break;
    case BlockStyle::Church:
        block.PlaceChurch();
        block.FillSides({"namas2", "parduotuve"}, 0.5, 3.0, 8.0, false);
        block.ScatterTrees(6, {"medis1", "berzas"});
        break;
    case BlockStyle::None: break;
    }
}

} // namespace

void AddBlockScenery(const TownGrid& grid, MapFile& map) {
    TownRandom random(5150);
    for (int i = 0; i < grid.ColumnCount(); ++i)
        for (int j = 0; j < grid.RowCount(); ++j) {
            if (!grid.HasBlock(i, j)) continue;
            const double p = street::pavement;
            BlockLayout block = {grid, map, random, {grid.u[i] + p, grid.v[j] + p, grid.u[i + 1] - p, grid.v[j + 1] - p}, {}};
            LayOutBlock(block, grid.Style(i, j));
        }
}
