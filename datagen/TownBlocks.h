// What stands on the blocks: buildings along the streets with their fronts to the
// pavement, gardens with fences and trees behind them, flats, parks and the church.
#pragma once

#include "datagen/MapFile.h"
#include "datagen/TownGrid.h"

void AddBlockScenery(const TownGrid& grid, MapFile& map);
