// Street lamps stand on the pavement near the kerb, their arms over the road,
// alternating from one side of the street to the other.
#include <algorithm>
#include <cmath>

#include "datagen/TownObjects.h"
#include "datagen/TownStreets.h"

namespace {

const double lampSpacing = 120.0;       // along one side; the other side is offset by half
const double lampFromKerb = 0.9;        // inside the pavement
const double clearOfCrossing = 18.0;    // leaves the corners to the turning traffic
const double pi = 3.14159265358979323846;

// The old town's houses stand close along the pavement and light it from their windows;
// its lamps stand twice as far apart, which keeps its crowded views within the budget.
const double oldTownLampSpacing = 2 * lampSpacing;

// The style of the block the grid point lies in.
BlockStyle StyleAt(const TownGrid& grid, TownPoint p) {
    const auto index = [](const std::vector<double>& lines, double value) {
        return static_cast<int>(std::upper_bound(lines.begin(), lines.end(), value) - lines.begin()) - 1;
    };
    return grid.Style(index(grid.u, p.x), index(grid.v, p.y));
}

} // namespace

void AddStreetLamps(const TownGrid& grid, MapFile& map) {
    for (const StreetSegment& s : StreetSegments(grid)) {
        const double length = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
        const double du = (s.to.x - s.from.x) / length, dv = (s.to.y - s.from.y) / length;
        const TownPoint right = {dv, -du};
        for (int side : {1, -1}) {
            const double offset = side * (street::parking + lampFromKerb);
            // The arm (model +x) points back across the street.
            const double armAngle = std::atan2(-side * right.y, -side * right.x) * 180 / pi;
            const double behind = side * (street::pavement + 1.0);
            const TownPoint block = {(s.from.x + s.to.x) / 2 + right.x * behind, (s.from.y + s.to.y) / 2 + right.y * behind};
            const double spacing = StyleAt(grid, block) == BlockStyle::OldTown ? oldTownLampSpacing : lampSpacing;
            for (double t = clearOfCrossing + (side < 0 ? spacing / 2 : 0); t < length - clearOfCrossing; t += spacing)
                PlaceObject(grid, map, "zibintas", s.from.x + du * t + right.x * offset,
                            s.from.y + dv * t + right.y * offset, armAngle);
        }
    }
}
