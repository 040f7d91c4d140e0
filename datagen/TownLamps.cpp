// Street lamps stand on the pavement near the kerb, their arms over the road,
// alternating from one side of the street to the other.
#include <cmath>

#include "datagen/TownObjects.h"
#include "datagen/TownStreets.h"

namespace {

const double lampSpacing = 120.0;       // along one side; the other side is offset by half
const double lampFromKerb = 0.9;        // inside the pavement
const double clearOfCrossing = 18.0;    // leaves the corners to the turning traffic
const double pi = 3.14159265358979323846;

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
            for (double t = clearOfCrossing + (side < 0 ? lampSpacing / 2 : 0); t < length - clearOfCrossing;
                 t += lampSpacing)
                PlaceObject(grid, map, "zibintas", s.from.x + du * t + right.x * offset,
                            s.from.y + dv * t + right.y * offset, armAngle);
        }
    }
}
