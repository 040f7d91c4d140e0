/*
 * Places scenery objects into the map in the street grid's frame. A fixed footprint table answers
 * size lookups. PlaceObject turns a grid point and grid angle into world values and appends one
 * object. PlaceWallRun spaces pieces along a straight line using both.
 */
#include "datagen/TownObjects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// As SceneryModels.cpp builds them: origin at the footprint's centre, front at -y.
const Footprint footprints[] = {
    {"namas1", 9, 7, -3.5},      {"namas2", 12, 9, -4.5},     {"namas3", 8, 11, -5.5},
    {"blokas1", 36, 12, -6},     {"blokas2", 24, 12, -6},     {"baznycia", 12, 29, -16},
    {"parduotuve", 15, 10, -5},  {"medis1", 6, 6, -3},        {"medis2", 5, 5, -2.5},
    {"berzas", 4, 4, -2},        {"zibintas", 0.4, 0.4, -0.2}, {"siena", 10, 0.7, -0.35},
    {"tvora", 10, 0.2, -0.1},
};

const double pi = 3.14159265358979323846;

} // namespace

const Footprint& FootprintOf(const std::string& type) {
    for (const Footprint& f : footprints)
        if (type == f.type) return f;
    throw std::runtime_error("town: unknown scenery type " + type);
}

void PlaceObject(const TownGrid& grid, MapFile& map, const char* type, double gu, double gv, double gridDegrees) {
    // Linear search; when the name is absent, index ends equal to the table size, which is exactly
    // where the push below puts it.
    int32_t index = 0;
    while (index < static_cast<int32_t>(map.typeNames.size()) && map.typeNames[index] != type) ++index;
    if (index == static_cast<int32_t>(map.typeNames.size())) map.typeNames.push_back(type);
    const TownPoint p = grid.ToWorld(gu, gv);
    // Angles are folded into (-180, 180]: 270 becomes -90 and -180 becomes 180.
    double angle = grid.WorldAngle(gridDegrees);
    while (angle > 180) angle -= 360;
    while (angle <= -180) angle += 360;
    map.objects.push_back({index, static_cast<float>(p.x), static_cast<float>(p.y), 0.0f, static_cast<float>(angle)});
}

// For example (0, 1) gives 0, (1, 0) gives -90 and (-1, 0) gives 90.
double GridHeading(double du, double dv) { return std::atan2(-du, dv) * 180 / pi; }

void PlaceWallRun(const TownGrid& grid, MapFile& map, const char* type, TownPoint a, TownPoint b) {
    const double pieceLength = FootprintOf(type).width, overlap = 0.1;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Pieces step by their width less the overlap; a 25 m run of 10 m pieces needs ceil(25 / 9.9)
    // = 3, and there is at least one however short the run.
    const int count = std::max(1, static_cast<int>(std::ceil(length / (pieceLength - overlap))));
    const double du = (b.x - a.x) / length, dv = (b.y - a.y) / length;
    // A piece runs along its model x axis: turn x onto the run's direction.
    const double angle = std::atan2(dv, du) * 180 / pi;
    for (int k = 0; k < count; ++k) {
        // Piece centres are evenly spaced: three pieces over 25 m sit at 4.17, 12.5 and 20.83 m,
        // so neighbours overlap by about 1.7 m.
        const double t = length * (k + 0.5) / count;
        PlaceObject(grid, map, type, a.x + du * t, a.y + dv * t, angle);
    }
}
