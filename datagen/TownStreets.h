// What lines the streets: lamps on the pavements and cars parked in the strips
// between the lanes and the kerb.
#pragma once

#include "datagen/MapFile.h"
#include "datagen/TownGrid.h"

// A street between two neighbouring crossings, in the grid's frame.
struct StreetSegment {
    TownPoint from, to;
};

// Every street of the town, each once.
std::vector<StreetSegment> StreetSegments(const TownGrid& grid);

void AddStreetLamps(const TownGrid& grid, MapFile& map);
void AddParkedCars(const TownGrid& grid, MapFile& map);
