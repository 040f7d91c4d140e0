// The town's edge: a stone wall around the whole town just outside its outer
// pavements, which keeps every car on the map, and groves in the fields beyond it.
#pragma once

#include "datagen/MapFile.h"
#include "datagen/TownGrid.h"

// Whether a grid point lies within `margin` of the town's blocks (their expanded union).
bool IsNearTown(const TownGrid& grid, double gu, double gv, double margin);

void AddEdgeWall(const TownGrid& grid, MapFile& map);
void AddCountryTrees(const TownGrid& grid, MapFile& map);
