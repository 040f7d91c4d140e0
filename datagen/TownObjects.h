// Placing scenery into the map in the street grid's frame, and the footprints of the
// scenery models that the town lays out (see SceneryModels.cpp).
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "datagen/MapFile.h"
#include "datagen/TownGrid.h"

// A model's ground footprint: `width` along its x axis, `depth` along y, from
// `frontY` (its front, at -y) to frontY + depth.
struct Footprint {
    const char* type; // model file name without ".3DO"
    double width, depth, frontY;
};

// The footprint of a scenery type; throws for a type the town does not know.
const Footprint& FootprintOf(const std::string& type);

// Adds one object of `type` at grid point (gu, gv), turned by gridDegrees in the grid's
// frame; the type's name joins the map's type table on first use.
void PlaceObject(const TownGrid& grid, MapFile& map, const char* type, double gu, double gv, double gridDegrees);

// The grid angle of a direction (du, dv) as the game measures headings: 0 along +v.
double GridHeading(double du, double dv);

// Deterministic numbers for the layout: the raw engine output is portable, the
// standard distributions are not.
class TownRandom {
public:
    explicit TownRandom(uint32_t seed) : engine(seed) {}
    double Uniform(double low, double high) { return low + (high - low) * (engine() / 4294967296.0); }
    int Below(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    std::mt19937 engine;
};

// A straight run of 10 m wall-like pieces (walls, fences) from a to b in the grid's
// frame, evenly spaced and overlapping a little, so that no car slips between two.
void PlaceWallRun(const TownGrid& grid, MapFile& map, const char* type, TownPoint a, TownPoint b);
