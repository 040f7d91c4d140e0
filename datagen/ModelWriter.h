// The ".3DO" model file: an 80-byte header, the outline and helper points, then three
// levels of detail (vertices, then index triangles), all little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ModelVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

struct ModelLevel {
    std::vector<ModelVertex> vertices;
    std::vector<int32_t> indices; // three per triangle, into this level's vertices
};

struct ModelHelper {
    float pos[3];
    float target[3];
};

struct ModelFile {
    uint8_t reserved = 0;
    float radius = 0.0f;
    std::string texture;
    // The blob shadow's rectangle; the game draws it only when x0 < x1 and y0 < y1.
    float shadowX0 = 0.0f, shadowX1 = 0.0f, shadowY0 = 0.0f, shadowY1 = 0.0f;
    std::vector<std::array<float, 2>> outline;
    std::vector<ModelHelper> helpers;
    ModelLevel levels[3];
};

// Checks what the game relies on (names that fit their slots, indices inside their
// level, counts that fit the header) and writes the file; throws std::runtime_error.
void WriteModel(const std::string& path, const ModelFile& model);

// The largest planar distance of an outline point from the origin.
float OutlineReach(const ModelFile& model);
