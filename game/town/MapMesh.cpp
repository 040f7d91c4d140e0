/*
 * Reads a binary map file into the mesh tables and turns the triangles into one display list per
 * cell. ReadFile checks the 4-byte head, reads eight counts, and vets them and the file length
 * before allocating. It then reads the tables in file order and vets their contents; on any throw
 * it frees what it allocated and rethrows. Afterwards it derives the first index of each cell and
 * intersection by running sums and appends ".3DO" to each type name. BuildCellLists needs a
 * current GL context and the texture ids; Free undoes both reading and list building and leaves
 * every field zero.
 */
#include "game/town/MapMesh.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "game/town/MapFileChecks.h"

namespace {

// Compared with the first byte of the head.
const uint8_t magic = 0xAE;

// Closes the file however reading ends.
class MapFileReader {
public:
    // A null path fails the same way as a missing file. When the constructor throws, the
    // destructor does not run, so fclose never receives a null file.
    explicit MapFileReader(const char* path) : file(path ? std::fopen(path, "rb") : nullptr) {
        if (!file) throw "nepavyko atidaryti failo";
    }
    ~MapFileReader() { std::fclose(file); }
    MapFileReader(const MapFileReader&) = delete;
    MapFileReader& operator=(const MapFileReader&) = delete;

    // The length was checked against the counts, so a short read is an I/O failure.
    void Read(void* to, size_t size) {
        // A zero size skips fread, so an empty table needs no buffer.
        if (size && std::fread(to, 1, size, file) != size) throw "failas per trumpas";
    }
    // Restores the read position afterwards. If ftell fails, 0 is returned, which never equals a
    // map length since every map length is at least 36 bytes.
    uint64_t Length() {
        const long at = std::ftell(file);
        std::fseek(file, 0, SEEK_END);
        const long length = std::ftell(file);
        std::fseek(file, at, SEEK_SET);
        return length < 0 ? 0 : static_cast<uint64_t>(length);
    }

private:
    FILE* file;
};

// A nothrow new followed by a throw keeps every allocation failure a C-string message for Load's
// handler.
template <class T> T* Allocate(uint32_t count) {
    T* array = new (std::nothrow) T[count];
    if (!array) throw "klaida isskiriant atminti";
    return array;
}

template <class T> void ReadArray(MapFileReader& reader, T*& array, uint32_t count) {
    array = Allocate<T>(count);
    reader.Read(array, sizeof(T) * static_cast<size_t>(count));
}

// Example: counts {2, 0, 3} give firsts {0, 2, 2}, the index where each group starts.
void RunningSums(const uint32_t* counts, uint32_t* firsts, uint32_t n) {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < n; ++i) {
        firsts[i] = sum;
        sum += counts[i];
    }
}

} // namespace

KMapMesh::KMapMesh() { std::memset(static_cast<void*>(this), 0, sizeof(KMapMesh)); }

int KMapMesh::CellOf(float x, float y) {
    const float column = (x + mapEdge) / cellSize;
    const float row = (y + mapEdge) / cellSize;
    // Written so that NaN fails too.
    if (!(column >= 0.0f && column < gridSize && row >= 0.0f && row < gridSize)) return -1;
    // Both values are already known to be non-negative and below gridSize, so truncation picks the
    // cell, stored row by row.
    return static_cast<int>(static_cast<unsigned>(row)) * gridSize + static_cast<int>(static_cast<unsigned>(column));
}

void KMapMesh::ReadFile(const char* path) {
    // Frees any earlier map first, so reading into a loaded mesh does not leak it.
    Free();
    try {
        MapFileReader reader(path);
        uint8_t head[4] = {0, 0, 0, 0};
        reader.Read(head, sizeof head);
        if (head[0] != magic) throw "netinkamas formatas";
        // The file's grid must match the compiled cell tables along both axes.
        if (head[2] != gridSize || head[3] != gridSize) throw "netinkamas zemelapio dydis";

        uint32_t counts[8];
        reader.Read(counts, sizeof counts);
        typeCount = counts[0];
        textureCount = counts[1];
        objectCount = counts[2];
        parkedCount = counts[3];
        intersectionCount = counts[4];
        roadCount = counts[5];
        triangleCount = counts[6];
        vertexCount = counts[7];
        // Runs before any allocation, so impossible counts are refused instead of allocated.
        CheckMapCounts(*this);
        // A length that matches the counts means every later read has its bytes, and the fixed
        // name arrays are read only up to counts that were checked against their capacities.
        if (reader.Length() != MapFileLength(*this)) throw "failo ilgis nesutampa su antraste";

        reader.Read(typeNames, sizeof typeNames[0] * typeCount);
        reader.Read(cellObjectCount, sizeof cellObjectCount);
        ReadArray(reader, objects, objectCount);
        reader.Read(cellParkedCount, sizeof cellParkedCount);
        ReadArray(reader, parkedCars, parkedCount);
        ReadArray(reader, roadsPerIntersection, intersectionCount);
        // Not stored in the file; the running sums fill it after reading.
        firstRoad = Allocate<uint32_t>(intersectionCount);
        ReadArray(reader, roads, roadCount);
        ReadArray(reader, roadEnd, roadCount);
        reader.Read(textureNames, sizeof textureNames[0] * textureCount);
        reader.Read(cellTriangleCount, sizeof cellTriangleCount);
        ReadArray(reader, triangles, triangleCount);
        ReadArray(reader, vertices, vertexCount);
        // Runs on the full tables; the running sums and the name suffixes below rely on it.
        CheckMapRecords(*this);
    } catch (...) {
        // Tables not yet allocated are still null from the earlier Free, and delete[] of null does
        // nothing.
        Free();
        throw;
    }

    RunningSums(cellObjectCount, cellFirstObject, cellCount);
    RunningSums(cellParkedCount, cellFirstParked, cellCount);
    RunningSums(cellTriangleCount, cellFirstTriangle, cellCount);
    RunningSums(roadsPerIntersection, firstRoad, intersectionCount);
    // Type names get the suffix that model names carry, so that ResolveNames can find them in the
    // model list.
    for (uint32_t k = 0; k < typeCount; ++k) std::strcat(typeNames[k], ".3DO");
}

void KMapMesh::BuildCellLists() {
    // One contiguous block of cellCount names; glGenLists returns 0 when it cannot provide them.
    const GLuint first = glGenLists(cellCount);
    // Without lists of our own there is nothing to compile, and nothing Free may delete.
    if (!first) return;
    // Each list binds its texture first, so any one of them can be called alone.
    int32_t current = triangleCount ? triangles[0].texture : 0;
    for (int c = 0; c < cellCount; ++c) {
        cellLists[c] = first + c;
        glNewList(cellLists[c], GL_COMPILE);
        glBindTexture(GL_TEXTURE_2D, textureIds[current]);
        const uint32_t end = cellFirstTriangle[c] + cellTriangleCount[c];
        for (uint32_t t = cellFirstTriangle[c]; t < end; ++t) {
            const KMapTriangle& triangle = triangles[t];
            // current carries over from triangle to triangle and from cell to cell, so a run of
            // triangles sharing a texture costs one bind.
            if (triangle.texture != current) {
                current = triangle.texture;
                glBindTexture(GL_TEXTURE_2D, textureIds[current]);
            }
            glBegin(GL_TRIANGLES);
            for (int32_t index : {triangle.vertex0, triangle.vertex1, triangle.vertex2}) {
                const KVertex& v = vertices[index];
                // The texture coordinate and normal are set first because glVertex3f emits the
                // vertex with the current ones.
                glTexCoord2f(v.u, v.v);
                glNormal3f(v.nx, v.ny, v.nz);
                glVertex3f(v.x, v.y, v.z);
            }
            glEnd();
        }
        glEndList();
    }
}

void KMapMesh::Free() {
    // Counts are zeroed first, so every loop over them stops at once after Free.
    typeCount = objectCount = textureCount = parkedCount = 0;
    intersectionCount = roadCount = triangleCount = vertexCount = 0;
    // delete[] of null does nothing, so Free works on a mesh that was read halfway or not at all.
    delete[] objects;
    delete[] parkedCars;
    delete[] roadsPerIntersection;
    delete[] firstRoad;
    delete[] roads;
    delete[] roadEnd;
    delete[] triangles;
    delete[] vertices;
    objects = nullptr;
    parkedCars = nullptr;
    roadsPerIntersection = nullptr;
    firstRoad = nullptr;
    roads = nullptr;
    roadEnd = nullptr;
    triangles = nullptr;
    vertices = nullptr;
    // Lists 0..255 would be other owners' (the models'): delete only lists we made.
    if (cellLists[0]) glDeleteLists(cellLists[0], cellCount);
    // Zeroed so that a second Free deletes no lists.
    std::memset(cellLists, 0, sizeof cellLists);
    std::memset(cellObjectCount, 0, sizeof cellObjectCount);
    std::memset(cellParkedCount, 0, sizeof cellParkedCount);
    std::memset(cellTriangleCount, 0, sizeof cellTriangleCount);
    std::memset(cellFirstObject, 0, sizeof cellFirstObject);
    std::memset(cellFirstParked, 0, sizeof cellFirstParked);
    std::memset(cellFirstTriangle, 0, sizeof cellFirstTriangle);
}
