/*
 * Loads a model through ReadModelFile, then compiles each of its three detail levels into its own
 * display list. The vertex and index arrays are freed when the local KModelLevels leaves scope.
 * The outline and helper arrays stay in the model until Destroy, which also deletes the lists.
 * loaded guards Destroy, so it may run on a model that was never loaded. LoadMultiTex sends each
 * texture coordinate to two texture units, but only when multiTexCoordFn was fetched.
 */
#include "engine/Model.h"

#include <cstdio>

#include "engine/GameValues.h"
#include "engine/ModelFile.h"

#ifndef GL_TEXTURE0
// Fallback definitions for gl.h headers that lack the multitexture unit names.
#define GL_TEXTURE0 0x84C0
#define GL_TEXTURE1 0x84C1
#endif

namespace {

void EmitVertex(const KVertex& v, bool twoUnits) {
    if (twoUnits) {
        // multiTexCoordFn is non-null here: twoUnits is true only through LoadMultiTex, which
        // checks it.
        multiTexCoordFn(GL_TEXTURE0, v.u, v.v);
        multiTexCoordFn(GL_TEXTURE1, v.u, v.v);
    } else {
        glTexCoord2f(v.u, v.v);
    }
    glNormal3f(v.nx, v.ny, v.nz);
    glVertex3f(v.x, v.y, v.z);
}

// The lists hold geometry only: their users bind the texture and set the colour.
void CompileLevels(GLuint listBase, const KModelLevels& levels, bool twoUnits) {
    for (int l = 0; l < KModel::levelCount; ++l) {
        glNewList(listBase + l, GL_COMPILE);
        glBegin(GL_TRIANGLES);
        // Three indices per triangle, counted in 64 bits so that 3 * count cannot overflow.
        // ReadModelFile has already checked every index against this level's vertex count.
        const int64_t indexCount = 3ll * levels.triangleCount[l];
        for (int64_t k = 0; k < indexCount; ++k)
            EmitVertex(levels.vertices[l][levels.triangles[l][k]], twoUnits);
        glEnd();
        glEndList();
    }
}

} // namespace

KModel::KModel()
    : headerByte(0), outlineCount(0), helperCount(0), outline(nullptr), helpers(nullptr), textureName(),
      texture(0), listBase(0), radius(0.0f), shadowRect(), loaded(false) {}

void KModel::Load(const char* path) { LoadWith(path, false); }

void KModel::LoadMultiTex(const char* path) { LoadWith(path, multiTexCoordFn != nullptr); }

void KModel::LoadWith(const char* path, bool twoUnits) {
    // A second load into the same model would otherwise lose its arrays and lists.
    Destroy();
    KModelLevels levels;
    // A refused file throws here, before any list is reserved. The reader has then already freed
    // the outline and helpers.
    ReadModelFile(path, *this, levels);
    listBase = glGenLists(levelCount);
    glEnable(GL_TEXTURE_2D);
    // glGenLists gives 0 when it cannot reserve the block. The arrays just read are freed, so the
    // model stays empty and loaded stays false.
    if (listBase == 0) {
        delete[] outline;
        delete[] helpers;
        outline = nullptr;
        helpers = nullptr;
        throw "Nesukurti Display Listai";
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    CompileLevels(listBase, levels, twoUnits);
    // Set only after every list is compiled, so Destroy never deletes a block that was not made.
    loaded = true;
}

void KModel::Destroy() {
    if (!loaded) return;
    delete[] outline;
    delete[] helpers;
    outline = nullptr;
    helpers = nullptr;
    glDeleteLists(listBase, levelCount);
    loaded = false;
}

void KModel::Dump() const {
    // Append mode: each Dump adds to the file rather than replacing it.
    FILE* file = std::fopen("Rez.txt", "a");
    if (!file) return;
    // textureName is terminated: the constructor zeroes it, and the reader refuses or empties an
    // unterminated one.
    std::fprintf(file, "\nTekstura: %s", textureName);
    std::fprintf(file, "\nPagalbiniu: %d  pagalbiniai: %p", helperCount, static_cast<const void*>(helpers));
    std::fprintf(file, "\nColl: %d  coll: %p", outlineCount, static_cast<const void*>(outline));
    std::fclose(file);
}
