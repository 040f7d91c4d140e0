// The town's street grid: two families of straight streets, turned off the world axes
// so that no lane runs parallel to one, cutting the town into rectangular blocks. All
// of the town is laid out in the grid's own frame (u along one family's normal, v
// along the other's) and turned into the world at the end.
#pragma once

#include <vector>

struct TownPoint {
    double x, y;
};

// The street's cross-section, measured from its centre line.
namespace street {
const double laneOffset = 2.5;     // right-hand traffic: each lane keeps to the right of the centre line
const double carriageway = 5.0;    // half the width of the two driven lanes
const double parking = 7.5;        // then a strip where cars park along the kerb
const double pavement = 11.5;      // then the pavement; the block starts behind it
const double wall = 13.5;          // the town's edge wall stands this far outside the last street
const double laneEnd = 12.0;       // lanes stop this far before a crossing's centre and start this far after it
}

enum class BlockStyle { None, Houses, OldTown, Apartments, Park, Church };

struct TownGrid {
    double angleDegrees;            // the grid's turn off the world axes, counter-clockwise
    TownPoint origin;               // world position of grid point (0, 0)
    std::vector<double> u, v;       // street lines, ascending: streets along v stand at u[i], streets along u at v[j]
    std::vector<std::vector<BlockStyle>> blocks; // [i][j]: the block between u[i]..u[i+1] and v[j]..v[j+1]

    TownPoint ToWorld(double gu, double gv) const;
    TownPoint ToGrid(double x, double y) const;
    // World heading of a grid direction, in the game's convention (0 along +y, counter-clockwise).
    double WorldAngle(double gridDegrees) const { return gridDegrees + angleDegrees; }

    int ColumnCount() const { return static_cast<int>(u.size()) - 1; }
    int RowCount() const { return static_cast<int>(v.size()) - 1; }
    bool HasBlock(int i, int j) const;
    BlockStyle Style(int i, int j) const;
    // The street on line u[i] between v[j] and v[j + 1].
    bool HasStreetAlongV(int i, int j) const { return HasBlock(i - 1, j) || HasBlock(i, j); }
    // The street on line v[j] between u[i] and u[i + 1].
    bool HasStreetAlongU(int i, int j) const { return HasBlock(i, j - 1) || HasBlock(i, j); }
    bool HasCrossing(int i, int j) const;
};

// Where the first mission's target zone lies: on the town's northern street, half-way
// along a block, and the square the minimap picture shows.
const TownPoint missionZone = {-1359.0, 206.0};
const double minimapLeft = -2159.0, minimapRight = -431.0, minimapBottom = -1435.0, minimapTop = 293.0;

// The grid of the town: lines spaced unevenly, blocks kept where they fit inside the
// square the minimap shows (and inside the map), a connected town without blocks that
// touch only at a corner, each block given its use.
TownGrid PlanTownGrid();
