// Writes a small seed for the map fuzzer: the generated town cut down to the cells
// around the player's start, with its whole road graph and name tables. The whole town
// is a megabyte, and a fuzzer mutating inputs that large manages a few dozen runs a
// second; the district is a few dozen kilobytes of the same records.
//   map_seed <generated map> <seed to write>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <string>

#include "datagen/MapFile.h"
#include "game/town/MapMesh.h"

namespace {

// The start cell and the cells beside it along x: scenery, parked cars and ground.
bool InDistrict(int cell, int startCell) {
    return cell >= 0 && cell / KMapMesh::gridSize == startCell / KMapMesh::gridSize && cell >= startCell - 1 &&
           cell <= startCell + 1;
}

std::string TypeName(const char* stored) {
    std::string name = stored;
    return name.substr(0, name.size() - 4); // without the ".3DO" loading appended
}

MapFile District(const KMapMesh& town) {
    MapFile map;
    for (uint32_t k = 0; k < town.typeCount; ++k) map.typeNames.push_back(TypeName(town.typeNames[k]));
    for (uint32_t t = 0; t < town.textureCount; ++t) map.textureNames.push_back(town.textureNames[t]);
    map.roadsPerIntersection.assign(town.roadsPerIntersection, town.roadsPerIntersection + town.intersectionCount);
    for (uint32_t r = 0; r < town.roadCount; ++r) {
        const KRoad& road = town.roads[r];
        map.roads.push_back({road.x1, road.y1, road.x2, road.y2, road.heading});
    }
    map.roadEnd.assign(town.roadEnd, town.roadEnd + town.roadCount);

    const int start = KMapMesh::CellOf(town.roads[2].x2, town.roads[2].y2);
    for (uint32_t i = 0; i < town.objectCount; ++i) {
        const KMapObject& o = town.objects[i];
        if (InDistrict(KMapMesh::CellOf(o.x, o.y), start)) map.objects.push_back({o.type, o.x, o.y, o.z, o.angle});
    }
    for (uint32_t i = 0; i < town.parkedCount; ++i) {
        const KParkedCar& p = town.parkedCars[i];
        if (InDistrict(KMapMesh::CellOf(p.x, p.y), start)) map.parkedCars.push_back({p.x, p.y, p.angle});
    }
    std::map<int32_t, int32_t> vertexIndex; // the town's index -> the district's
    auto vertex = [&](int32_t index) {
        auto found = vertexIndex.find(index);
        if (found != vertexIndex.end()) return found->second;
        const KVertex& v = town.vertices[index];
        map.vertices.push_back({v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v});
        return vertexIndex[index] = static_cast<int32_t>(map.vertices.size() - 1);
    };
    for (int c = 0; c < KMapMesh::cellCount; ++c) {
        if (!InDistrict(c, start)) continue;
        for (uint32_t t = town.cellFirstTriangle[c]; t < town.cellFirstTriangle[c] + town.cellTriangleCount[c]; ++t) {
            const KMapTriangle& tri = town.triangles[t];
            map.triangles.push_back({vertex(tri.vertex0), vertex(tri.vertex1), vertex(tri.vertex2), tri.texture});
        }
    }
    return map;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: map_seed <generated map> <seed to write>\n");
        return 2;
    }
    KMapMesh town;
    try {
        town.ReadFile(argv[1]);
    } catch (const char* message) {
        std::fprintf(stderr, "map_seed: %s: %s\n", argv[1], message);
        return 1;
    }
    try {
        WriteMapFile(argv[2], District(town));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "map_seed: %s\n", e.what());
        return 1;
    }
    town.Free();
    return 0;
}
