// The town's map file "MAP/Alytus.MAP": a 36-byte header, then twelve sections,
// little-endian and without gaps. The header's counts are the sizes of the vectors
// below; the three per-cell count tables are derived by the writer, which files the
// objects, parked cars and triangles under the cell of their position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A placed piece of scenery; `type` indexes MapFile::typeNames.
struct MapObject {
    int32_t type;
    float x, y, z;
    float angle; // degrees, counter-clockwise about +z
};

// A parked car; it stands on the ground (z = 0).
struct MapParkedCar {
    float x, y;
    float angle; // degrees, counter-clockwise about +z
};

// A directed lane from (x1, y1) to (x2, y2).
struct MapRoad {
    float x1, y1, x2, y2;
    float heading; // degrees in [-180, 180], 0 = +y, direction (-sin h, cos h)
};

// A ground triangle; filed under the cell of its centroid. Counter-clockwise seen from above.
struct MapTriangle {
    int32_t vertex0, vertex1, vertex2; // indices into MapFile::vertices
    int32_t texture;                   // index into MapFile::textureNames
};

// A ground vertex in world coordinates; the game wants z = 0 and normal (0, 0, 1).
struct MapVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

struct MapFile {
    std::vector<std::string> typeNames;         // model file names without ".3DO", at most 27 characters, at most 256
    std::vector<MapObject> objects;             // at most 4096, any order (the writer files them by cell)
    std::vector<MapParkedCar> parkedCars;       // at most 2048, any order (the writer files them by cell)
    std::vector<uint32_t> roadsPerIntersection; // roads leaving each intersection; they sum to roads.size()
    std::vector<MapRoad> roads;                 // grouped by start intersection, in intersection order; at least 5
    std::vector<uint32_t> roadEnd;              // the intersection each road leads into, one per road
    std::vector<std::string> textureNames;      // texture file names without folder ("asfaltas.tga"), at most 31 characters, at most 128
    std::vector<MapTriangle> triangles;         // at least one, any order (the writer files them by cell)
    std::vector<MapVertex> vertices;            // referenced by the triangles
};

// The cell of a point: column = trunc((x + 2000) / 250), row likewise from y; row * 16 + column.
// Both x and y must lie inside (-2000, 2000).
int MapCellOf(float x, float y);

// Checks what the game's reader refuses or relies on (capacities, name lengths, indices,
// road sums, positions inside the grid), files the records by cell in ascending order
// (keeping their relative order inside a cell) and writes the file. Throws
// std::runtime_error naming the first fault, or when the file cannot be written.
void WriteMapFile(const std::string& path, const MapFile& data);

// The bytes WriteMapFile writes; for tests that build bad files by patching them.
std::vector<uint8_t> EncodeMapFile(const MapFile& data);
