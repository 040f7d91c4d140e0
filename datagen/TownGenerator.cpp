// The town: "MAP/Alytus.MAP" and the minimap picture drawn from it, "GUI/zemelapis.tga".
#include <cstdio>

#include "datagen/Generator.h"
#include "datagen/MapFile.h"
#include "datagen/TgaWriter.h"
#include "datagen/TownMap.h"
#include "datagen/TownMinimap.h"

namespace {

// datasetDir is joined to folder names by plain concatenation, so it must already end with a path
// separator.
void GenerateTown(const std::string& datasetDir) {
    const MapFile map = BuildTownMap();
    std::printf("datagen: town of %zu roads, %zu objects, %zu parked cars, %zu triangles\n", map.roads.size(),
                map.objects.size(), map.parkedCars.size(), map.triangles.size());
    MakeFolder(datasetDir + "MAP");
    WriteMapFile(datasetDir + "MAP/Alytus.MAP", map);
    MakeFolder(datasetDir + "GUI");
    // The minimap is drawn from the finished map at 512 pixels square and written as a 24-bit
    // picture; its folder is made first, as the map's is.
    WriteTga(datasetDir + "GUI/zemelapis.tga", DrawMinimap(map, 512), 24);
}

} // namespace

REGISTER_GENERATOR(town, GenerateTown);
