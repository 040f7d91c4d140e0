/*
 * Plans the grid once and hands the same plan to each adder in turn; each appends its roads,
 * scenery, lamps, wall, trees, parked cars or ground to one MapFile.
 */
#include "datagen/TownMap.h"

#include "datagen/TownBlocks.h"
#include "datagen/TownEdge.h"
#include "datagen/TownGround.h"
#include "datagen/TownGrid.h"
#include "datagen/TownRoads.h"
#include "datagen/TownStreets.h"

MapFile BuildTownMap() {
    const TownGrid grid = PlanTownGrid();
    MapFile map;
    AddRoadGraph(grid, map);
    AddBlockScenery(grid, map);
    AddStreetLamps(grid, map);
    AddEdgeWall(grid, map);
    AddCountryTrees(grid, map);
    AddParkedCars(grid, map);
    AddGround(grid, map);
    return map;
}
