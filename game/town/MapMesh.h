// The part of the town that the map file fills: counts, name tables, the records, the
// per-cell tables, and the ground compiled into one display list per cell.
#pragma once

#include <cstdint>

#include "engine/Model.h"
#include "engine/Road.h"
#include "game/town/MapRecords.h"

class KMapMesh {
public:
    // The town is a square of 16 x 16 cells of 250 m around the origin.
    static const int gridSize = 16;
    static constexpr float mapEdge = 2000.0f;
    static constexpr float cellSize = 250.0f;
    static const int cellCount = gridSize * gridSize;
    static const int typeCapacity = 256;
    static const int textureCapacity = 128;
    static const int objectCapacity = 4096;
    static const int parkedCapacity = 2048;
    static const int nameSize = 32;
    // Room for ".3DO" and the NUL behind an object-type name.
    static const int typeNameLength = nameSize - 5;

    uint32_t typeCount, objectCount, textureCount, parkedCount;
    uint32_t intersectionCount, roadCount, triangleCount, vertexCount;

    char typeNames[typeCapacity][nameSize]; // ".3DO" appended once read
    char textureNames[textureCapacity][nameSize];
    int32_t typeModel[typeCapacity];   // model-list index of each object type
    uint32_t textureIds[textureCapacity]; // 0 when the texture is missing

    KMapObject* objects;
    KParkedCar* parkedCars;
    uint32_t* roadsPerIntersection;
    uint32_t* firstRoad; // the roads leaving intersection i start at firstRoad[i]
    KRoad* roads;        // grouped by the intersection they leave
    uint32_t* roadEnd;   // the intersection road r leads into
    KMapTriangle* triangles;
    KVertex* vertices;

    // Cell index = row * 16 + column; a cell's records are one contiguous range.
    uint32_t cellObjectCount[cellCount], cellParkedCount[cellCount], cellTriangleCount[cellCount];
    uint32_t cellFirstObject[cellCount], cellFirstParked[cellCount], cellFirstTriangle[cellCount];
    uint32_t cellLists[cellCount]; // ground display list of each cell; 0 until built

    KMapMesh();

    // The cell of a point inside the town's square.
    static int CellOf(float x, float y);

    // Reads and checks the file; throws a C-string message and leaves the mesh empty
    // when it refuses the file.
    void ReadFile(const char* path);
    // Needs a current GL context.
    void BuildCellLists();
    void Free();
};
