// Reading and checking one ".3DO" file. The format has no length field, so every count
// and index is checked against the file before anything is allocated or drawn from it.
#pragma once

#include <cstdint>

#include "engine/Model.h"

// The vertex and triangle arrays of the three levels, held only while the lists are
// compiled; the holder frees them.
struct KModelLevels {
    int32_t vertexCount[KModel::levelCount];
    int32_t triangleCount[KModel::levelCount];
    KVertex* vertices[KModel::levelCount];
    int32_t* triangles[KModel::levelCount]; // three indices per triangle

    KModelLevels();
    ~KModelLevels();
    KModelLevels(const KModelLevels&) = delete;
    KModelLevels& operator=(const KModelLevels&) = delete;
};

// Fills the model's header fields, outline and helpers, and the levels. Throws a
// C-string message on a refused file; the model then owns no arrays and the file is
// closed.
void ReadModelFile(const char* path, KModel& model, KModelLevels& levels);
