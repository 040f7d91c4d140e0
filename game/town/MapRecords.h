// The records of the map file as the game holds them; layouts match the file's.
#pragma once

#include <cstdint>

// A placed piece of scenery.
struct KMapObject {
    int32_t type;  // index into the map's object types
    float x, y, z; // world position of the model's origin
    float angle;   // degrees, counter-clockwise about +z
};

// A parked car; it stands on the ground plane.
struct KParkedCar {
    float x, y;
    float angle; // degrees, counter-clockwise about +z
};

// A ground triangle.
struct KMapTriangle {
    int32_t vertex0, vertex1, vertex2; // indices into the map's vertices
    int32_t texture;                   // index into the map's texture names
};

static_assert(sizeof(KMapObject) == 20 && sizeof(KParkedCar) == 12 && sizeof(KMapTriangle) == 16,
              "records are read straight from the file");
