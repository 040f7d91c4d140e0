// Small map files for the map tests, made with the generator's own writer: a valid
// town of a few records, the byte offsets of its sections for patching bad files, and
// a helper that writes the bytes to a test folder.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "datagen/MapFile.h"

typedef std::vector<uint8_t> MapBytes;

// Centre of a cell, for placing records in it.
inline float CellCentreX(int cell) { return -2000.0f + 250.0f * (cell % 16) + 125.0f; }
inline float CellCentreY(int cell) { return -2000.0f + 250.0f * (cell / 16) + 125.0f; }

// A ground square of two triangles with this texture, counter-clockwise, in the given cell.
inline void AddGroundSquare(MapFile& map, int cell, int32_t texture, float size = 10.0f, float offsetX = 0.0f) {
    const float x = CellCentreX(cell) + offsetX, y = CellCentreY(cell);
    const int32_t first = static_cast<int32_t>(map.vertices.size());
    const float corners[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    for (const auto& c : corners) map.vertices.push_back({c[0], c[1], 0, 0, 0, 1, (c[0] - x) / size, (c[1] - y) / size});
    map.triangles.push_back({first, first + 1, first + 2, texture});
    map.triangles.push_back({first, first + 2, first + 3, texture});
}

// Three intersections leaving 2, 3 and 1 roads; the road (0, 0) -> (10, 10) comes first.
inline MapFile SmallMap() {
    MapFile map;
    map.typeNames = {"namas", "medis"};
    map.objects = {{1, CellCentreX(17), CellCentreY(17), 0, 0}, {0, CellCentreX(3), CellCentreY(3), 0, 45}};
    map.parkedCars = {{CellCentreX(40), CellCentreY(40), 30}};
    map.roadsPerIntersection = {2, 3, 1};
    map.roads = {{0, 0, 10, 10, -45}, {0, 0, -10, 10, 45}, {10, 10, 20, 30, -26.565f},
                 {10, 10, 30, 20, -63.435f}, {-10, 10, -20, 30, 26.565f}, {20, 30, 40, 35, -75.964f}};
    map.roadEnd = {1, 1, 2, 0, 2, 0};
    map.textureNames = {"asfaltas.tga", "zole.tga"};
    AddGroundSquare(map, 0, 1);
    AddGroundSquare(map, 136, 0);
    return map;
}

// Where each section of an encoded map begins, from the counts of the map it encodes.
struct MapLayout {
    explicit MapLayout(const MapFile& m) {
        typeNames = 36;
        objectCells = typeNames + 32 * m.typeNames.size();
        objects = objectCells + 1024;
        parkedCells = objects + 20 * m.objects.size();
        parked = parkedCells + 1024;
        roadsPerIntersection = parked + 12 * m.parkedCars.size();
        roads = roadsPerIntersection + 4 * m.roadsPerIntersection.size();
        roadEnd = roads + 20 * m.roads.size();
        textureNames = roadEnd + 4 * m.roads.size();
        triangleCells = textureNames + 32 * m.textureNames.size();
        triangles = triangleCells + 1024;
        vertices = triangles + 16 * m.triangles.size();
        end = vertices + 32 * m.vertices.size();
    }
    size_t typeNames, objectCells, objects, parkedCells, parked, roadsPerIntersection, roads, roadEnd;
    size_t textureNames, triangleCells, triangles, vertices, end;
};

// Header offsets of the eight counts.
enum MapCountOffset : size_t {
    typeCountAt = 4,
    textureCountAt = 8,
    objectCountAt = 12,
    parkedCountAt = 16,
    intersectionCountAt = 20,
    roadCountAt = 24,
    triangleCountAt = 28,
    vertexCountAt = 32
};

template <class T> void PatchValue(MapBytes& bytes, size_t at, T value) { std::memcpy(&bytes[at], &value, sizeof value); }

template <class T> T ValueAt(const MapBytes& bytes, size_t at) {
    T value;
    std::memcpy(&value, &bytes[at], sizeof value);
    return value;
}

inline std::string AsString(const MapBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
