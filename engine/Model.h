// One ".3DO" model: three levels of detail compiled into display lists, plus the data
// the game reads directly (collision outline, indexed helper points, radius and the
// blob-shadow rectangle).
#pragma once

#include <GL/gl.h>

#include <cstdint>

// A point whose meaning comes from its index (wheel mounts, exhaust, camera).
struct KHelperPoint {
    float pos[3];
    float target[3];
};

// One vertex as the file stores it; it lives only while the lists are compiled.
struct KVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

class KModel {
public:
    static const int levelCount = 3;
    static const int nameSize = 32; // a texture name holds at most 31 characters

    uint8_t headerByte;
    uint8_t outlineCount;
    uint8_t helperCount;
    float (*outline)[2]; // closed polygon (x, y) in the ground plane; null when empty
    KHelperPoint* helpers;
    char textureName[nameSize];
    GLuint texture;
    GLuint listBase; // level l is list listBase + l
    float radius;
    float shadowRect[4]; // x0, x1, y1, y0
    bool loaded;

    KModel();

    // Both throw a C-string message and leave the model empty when the file is refused.
    void Load(const char* path);
    // Same (u, v) on texture units 0 and 1; unit 0 only when multiTexCoordFn is null.
    void LoadMultiTex(const char* path);
    void Destroy();
    // Debug aid: appends the texture name and the array sizes and addresses to "Rez.txt".
    void Dump() const;

private:
    void LoadWith(const char* path, bool twoUnits);
};
