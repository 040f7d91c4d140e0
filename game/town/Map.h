// The town: the map file's contents plus what loading derives from them (road lines,
// world outlines of objects and parked cars, parked-car descriptions, intersection
// locks). Loaded once at start-up, read by every frame, freed at shutdown.
#pragma once

#include <cstdint>

#include "game/cardesc/CarDesc.h"
#include "game/town/Edge.h"
#include "game/town/MapMesh.h"

class KMap : public KMapMesh {
public:
    int32_t objectEdgeCount[objectCapacity]; // 0 when the object has no outline
    KEdge* objectEdges[objectCapacity];      // world outline of each object, or null
    int32_t parkedEdgeCount[parkedCapacity];
    KEdge* parkedEdges[parkedCapacity];
    KRoadLine* roadLines;                    // one per road
    KCarDesc* parkedDesc[parkedCapacity];    // into carDescs, not owned
    uint8_t* intersectionBusy;               // one lock byte per intersection, 0 = free

    KMap();

    // Loads the file and derives everything; false after an error box. Needs the
    // models, the textures, the car descriptions and a current GL context.
    bool Load(const char* path);
    // Both throw "klaida isskiriant atminti" when an outline cannot be allocated.
    void BuildObjectOutlines();
    void BuildParkedCarOutlines();
    void Free();

    // Drawing (game/MapDraw.cpp): geometry, model matrices and texture binds only; the
    // renderer sets every other state. cell is a cell index 0..255.
    void DrawEnvironment();
    void DrawCellObjects(int cell);
    void DrawCellParkedCars(int cell);
    void DrawCellObjectCasters(int cell);
    void DrawCellParkedCarCasters(int cell);
    void DrawCellBlobShadows(int cell);
    void DrawVisibleCells();
    void DrawVisibleCasters();
    void DrawVisibleBlobShadows();

private:
    void ResolveNames();
    bool BuildRoadLines();
    void ChooseParkedDescs(const char* path);
    void RemoveParkedCars();
};

// A road's line and the perpendicular through its end point, as loading derives them.
KRoadLine LineOfRoad(const KRoad& road);

extern KMap gameMap;
extern int32_t environmentModel; // model-list index of "aplinka.3DO"
