// The town's directed road graph: one lane each way along every street, kept to the
// right of its centre line, stopping short of every crossing so that a traffic car
// turns along an arc into the next lane, and cut into shorter roads by straight
// one-exit nodes, which give the traffic more places to start from.
#pragma once

#include "datagen/MapFile.h"
#include "datagen/TownGrid.h"

// Fills the map's intersections, roads and road ends. Roads 0 to 4 leave straight
// nodes; road 2 ends where road 4 starts, on a lane two blocks south of the mission
// zone's street heading towards it: the player starts there, facing along the lane.
void AddRoadGraph(const TownGrid& grid, MapFile& map);
