/*
 * Turns the grid's streets into segments between neighbouring crossings, in grid coordinates.
 */
#include "datagen/TownStreets.h"

#include <cmath>

std::vector<StreetSegment> StreetSegments(const TownGrid& grid) {
    std::vector<StreetSegment> segments;
    for (int i = 0; i < static_cast<int>(grid.u.size()); ++i)
        for (int j = 0; j < static_cast<int>(grid.v.size()); ++j) {
            // Each street is emitted once, from its lower-indexed crossing towards j + 1 or i + 1;
            // the bound checks keep that neighbour inside the grid.
            if (j + 1 < static_cast<int>(grid.v.size()) && grid.HasStreetAlongV(i, j))
                segments.push_back({{grid.u[i], grid.v[j]}, {grid.u[i], grid.v[j + 1]}});
            if (i + 1 < static_cast<int>(grid.u.size()) && grid.HasStreetAlongU(i, j))
                segments.push_back({{grid.u[i], grid.v[j]}, {grid.u[i + 1], grid.v[j]}});
        }
    return segments;
}
