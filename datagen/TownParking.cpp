// Cars parked nose to tail in the strip between the lane and the kerb, facing the way
// the lane beside them runs (right-hand traffic), in runs here and there along a street.
#include <cmath>

#include "datagen/TownObjects.h"
#include "datagen/TownStreets.h"

namespace {

const double slotLength = 6.5;
const double clearOfCrossing = 26.0; // turning traffic swings wide near the corners
const double runChance = 0.05;       // of a street side having a row of parked cars
const int longestRow = 4;
const double slotChance = 0.7;

} // namespace

void AddParkedCars(const TownGrid& grid, MapFile& map) {
    TownRandom random(2718);
    const double offset = (street::carriageway + street::parking) / 2;
    for (const StreetSegment& s : StreetSegments(grid)) {
        const double length = std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
        const double du = (s.to.x - s.from.x) / length, dv = (s.to.y - s.from.y) / length;
        const TownPoint right = {dv, -du};
        for (int side : {1, -1}) {
            if (!random.Chance(runChance)) continue;
            const double facing = GridHeading(side * du, side * dv) + grid.angleDegrees;
            const double first = random.Uniform(clearOfCrossing, length - clearOfCrossing - longestRow * slotLength);
            for (double t = first + slotLength / 2; t < first + longestRow * slotLength; t += slotLength) {
                if (!random.Chance(slotChance)) continue;
                const TownPoint p = grid.ToWorld(s.from.x + du * t + right.x * side * offset,
                                                 s.from.y + dv * t + right.y * side * offset);
                double angle = facing + random.Uniform(-1.5, 1.5);
                if (angle > 180) angle -= 360;
                if (angle <= -180) angle += 360;
                map.parkedCars.push_back({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(angle)});
            }
        }
    }
}
