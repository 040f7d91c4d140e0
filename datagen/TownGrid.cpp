/*
 * Plans the town on a street grid turned 20 degrees and anchored so the mission zone lies at grid
 * point (70, 0). Unevenly spaced lines are laid out, and each cell whose margin-grown corners fall
 * inside the minimap square and map limits becomes a block. A flood fill from the block below the
 * zone then alternates with removing one corner-only contact until none is left, and each
 * remaining block gets a style. ToWorld and ToGrid are the two directions of one rotation about
 * origin.
 */
#include "datagen/TownGrid.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

const double gridAngle = 20.0; // well clear of 0 and 45: no lane along an axis, no vertical turn bisector
const double pi = 3.14159265358979323846;
// The mission zone lies on street line v = 0, this far along from line u = 0.
const double zoneAlongStreet = 70.0;
// Room the blocks keep from the town's square, for the pavement, the wall and its thickness.
const double edgeMargin = street::wall + 1.0;
const double mapLimit = 1986.0;

// Block widths repeat in these patterns, so the streets do not form a regular chessboard.
const double uSpacings[] = {140, 125, 150, 130, 145, 120, 135};
const double vSpacings[] = {165, 150, 180, 155, 170, 160};

// Starts at 0 and adds spacings in cycle order until it passes high, then steps back through the
// cycle from its last entry until it passes low, so the pattern runs on unbroken across 0: with
// uSpacings the lines go ..., -255, -135, 0, 140, 265, ... The end lines lie at or past low and
// high.
std::vector<double> StreetLines(const double* spacings, int count, double low, double high) {
    std::vector<double> lines = {0.0};
    for (int k = 0; lines.back() < high; ++k) lines.push_back(lines.back() + spacings[k % count]);
    for (int k = count - 1; lines.front() > low; k = (k + count - 1) % count)
        lines.insert(lines.begin(), lines.front() - spacings[k]);
    return lines;
}

bool InsideTownSquare(TownPoint p) {
    return p.x > std::max(minimapLeft, -mapLimit) && p.x < std::min(minimapRight, mapLimit) &&
           p.y > std::max(minimapBottom, -mapLimit) && p.y < std::min(minimapTop, mapLimit);
}

// Grows the block by edgeMargin on every side in the grid frame and tests its four turned corners;
// the rectangle and the square are both convex, so four corners inside put the whole grown block
// inside.
bool BlockFits(const TownGrid& grid, int i, int j) {
    const double u0 = grid.u[i] - edgeMargin, u1 = grid.u[i + 1] + edgeMargin;
    const double v0 = grid.v[j] - edgeMargin, v1 = grid.v[j + 1] + edgeMargin;
    return InsideTownSquare(grid.ToWorld(u0, v0)) && InsideTownSquare(grid.ToWorld(u1, v0)) &&
           InsideTownSquare(grid.ToWorld(u0, v1)) && InsideTownSquare(grid.ToWorld(u1, v1));
}

// Keeps the blocks 4-connected to the block south of the mission zone.
void KeepConnectedTo(TownGrid& grid, int startI, int startJ) {
    // Breadth-first search over edge neighbours; if the start cell holds no block, nothing is seen
    // and the last loop clears every block.
    std::vector<std::vector<bool>> seen(grid.ColumnCount(), std::vector<bool>(grid.RowCount(), false));
    std::queue<std::pair<int, int>> open;
    if (grid.HasBlock(startI, startJ)) {
        open.push({startI, startJ});
        seen[startI][startJ] = true;
    }
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const auto [i, j] = open.front();
        open.pop();
        for (const auto& s : steps) {
            const int a = i + s[0], b = j + s[1];
            // HasBlock reads None outside the grid and is tested first, so seen is only indexed in
            // range.
            if (grid.HasBlock(a, b) && !seen[a][b]) {
                seen[a][b] = true;
                open.push({a, b});
            }
        }
    }
    for (int i = 0; i < grid.ColumnCount(); ++i)
        for (int j = 0; j < grid.RowCount(); ++j)
            if (!seen[i][j]) grid.blocks[i][j] = BlockStyle::None;
}

// Two blocks meeting only at a corner would pinch the edge wall into a knot there.
bool RemoveOnePinch(TownGrid& grid) {
    // Clears the first pinch found, a diagonal pair whose other two cells are empty, and returns
    // at once, because clearing a block may cut others off and the caller must flood-fill again.
    for (int i = 0; i + 1 < grid.ColumnCount(); ++i)
        for (int j = 0; j + 1 < grid.RowCount(); ++j) {
            const bool a = grid.HasBlock(i, j), b = grid.HasBlock(i + 1, j);
            const bool c = grid.HasBlock(i, j + 1), d = grid.HasBlock(i + 1, j + 1);
            if (a && d && !b && !c) {
                grid.blocks[i][j] = BlockStyle::None;
                return true;
            }
            if (b && c && !a && !d) {
                grid.blocks[i + 1][j] = BlockStyle::None;
                return true;
            }
        }
    return false;
}

TownPoint BlockCentre(const TownGrid& grid, int i, int j) {
    return {(grid.u[i] + grid.u[i + 1]) / 2, (grid.v[j] + grid.v[j + 1]) / 2};
}

// The church stands on the block nearest the middle of the town, the old town around
// it, flats in the south, two parks, and houses with gardens everywhere else.
void AssignStyles(TownGrid& grid) {
    TownPoint middle = {0, 0};
    int count = 0;
    for (int i = 0; i < grid.ColumnCount(); ++i)
        for (int j = 0; j < grid.RowCount(); ++j)
            if (grid.HasBlock(i, j)) {
                const TownPoint c = BlockCentre(grid, i, j);
                middle = {middle.x + c.x, middle.y + c.y};
                ++count;
            }
    middle = {middle.x / count, middle.y / count};
    // lowV is the lowest street line under any block; blocks whose centres lie within 420 of it
    // become flats.
    double lowV = 1e9;
    for (int j = 0; j < grid.RowCount(); ++j)
        for (int i = 0; i < grid.ColumnCount(); ++i)
            if (grid.HasBlock(i, j)) lowV = std::min(lowV, grid.v[j]);
    int churchI = -1, churchJ = -1;
    double best = 1e18;
    for (int i = 0; i < grid.ColumnCount(); ++i)
        for (int j = 0; j < grid.RowCount(); ++j) {
            if (!grid.HasBlock(i, j)) continue;
            const TownPoint c = BlockCentre(grid, i, j);
            const double d = std::hypot(c.x - middle.x, c.y - middle.y);
            BlockStyle style = BlockStyle::Houses;
            // Order decides: a block within 330 of the middle is old town even near lowV, then
            // come flats, then a park where i*7 + j*3 is a multiple of 11, e.g. block (3, 4) with
            // 21 + 12 = 33.
            if (d < 330) style = BlockStyle::OldTown;
            else if (c.y < lowV + 420) style = BlockStyle::Apartments;
            else if ((i * 7 + j * 3) % 11 == 0) style = BlockStyle::Park;
            grid.blocks[i][j] = style;
            // The nearest centre wins the church; with strict <, a tie keeps the block met first,
            // and the church overwrites the style just given.
            if (d < best) {
                best = d;
                churchI = i;
                churchJ = j;
            }
        }
    grid.blocks[churchI][churchJ] = BlockStyle::Church;
}

int LineIndex(const std::vector<double>& lines, double value) {
    return static_cast<int>(std::lower_bound(lines.begin(), lines.end(), value - 1e-9) - lines.begin());
}

} // namespace

TownPoint TownGrid::ToWorld(double gu, double gv) const {
    const double a = angleDegrees * pi / 180, c = std::cos(a), s = std::sin(a);
    return {origin.x + gu * c - gv * s, origin.y + gu * s + gv * c};
}

TownPoint TownGrid::ToGrid(double x, double y) const {
    const double a = angleDegrees * pi / 180, c = std::cos(a), s = std::sin(a);
    const double dx = x - origin.x, dy = y - origin.y;
    return {dx * c + dy * s, -dx * s + dy * c};
}

bool TownGrid::HasBlock(int i, int j) const { return Style(i, j) != BlockStyle::None; }

BlockStyle TownGrid::Style(int i, int j) const {
    if (i < 0 || j < 0 || i >= ColumnCount() || j >= RowCount()) return BlockStyle::None;
    return blocks[i][j];
}

bool TownGrid::HasCrossing(int i, int j) const {
    return HasBlock(i - 1, j - 1) || HasBlock(i, j - 1) || HasBlock(i - 1, j) || HasBlock(i, j);
}

TownGrid PlanTownGrid() {
    TownGrid grid;
    grid.angleDegrees = gridAngle;
    const double a = gridAngle * pi / 180;
    grid.origin = {missionZone.x - zoneAlongStreet * std::cos(a), missionZone.y - zoneAlongStreet * std::sin(a)};
    grid.u = StreetLines(uSpacings, 7, -2600, 2600);
    grid.v = StreetLines(vSpacings, 6, -2600, 2600);
    grid.blocks.assign(grid.ColumnCount(), std::vector<BlockStyle>(grid.RowCount(), BlockStyle::None));
    for (int i = 0; i < grid.ColumnCount(); ++i)
        for (int j = 0; j < grid.RowCount(); ++j)
            if (BlockFits(grid, i, j)) grid.blocks[i][j] = BlockStyle::Houses;
    // 0 is always a line, so zoneI is its index and zoneJ is the row just below v = 0; the zone at
    // u = 70 falls in that row's block from u = 0 to 140.
    const int zoneI = LineIndex(grid.u, 0.0), zoneJ = LineIndex(grid.v, 0.0) - 1;
    // A pinch removal only ever clears a block, so the loop ends; on exit the last flood fill has
    // run and no pinch is found, leaving a connected town without pinches.
    do KeepConnectedTo(grid, zoneI, zoneJ);
    while (RemoveOnePinch(grid));
    AssignStyles(grid);
    return grid;
}
