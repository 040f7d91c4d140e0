// The ground of the whole map: lanes of marked asphalt, plain asphalt at crossings and
// in the parking strips, pavements, grass in the blocks and the fields beyond, paving
// round the church. The street bands cut the grid's frame into rectangles of one
// surface each; these are clipped to the map's cells, so every triangle lies inside
// the cell it is filed under and no two overlap.
#pragma once

#include "datagen/MapFile.h"
#include "datagen/TownGrid.h"

void AddGround(const TownGrid& grid, MapFile& map);
