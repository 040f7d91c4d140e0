/*
 * Reads a binary model file into a KModel and a KModelLevels. The file is an 80-byte header
 * (counts, radius, texture name, shadow rectangle), then the outline, helper, vertex and index
 * arrays in that order, all raw little-endian bytes. Before anything is allocated, the file size
 * is checked against the size the header's counts announce. After reading, every triangle index is
 * checked against its level's vertex count. Failures throw one of the C-string messages.
 * ReadModelFile closes the file through FileCloser and frees the model's arrays; the level arrays
 * are left to the KModelLevels destructor.
 */
#include "engine/ModelFile.h"

#include <cstdio>
#include <cstring>
#include <new>

// Records are read byte for byte into these structs, so their sizes must match the file: 8 floats
// per vertex and 6 per helper point.
static_assert(sizeof(KVertex) == 32, "a KVertex is read as 32 bytes");
static_assert(sizeof(KHelperPoint) == 24, "a KHelperPoint is read as 24 bytes");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the arrays are read as stored: little-endian");

namespace {

const int headerSize = 80;
const uint8_t magic = 0xAE;

const char* const cannotOpen = "neatidarytas failas";
const char* const badMagic = "netinkamas failas";
const char* const noMemory = "Neisskirta atmintis";
const char* const tooShort = "failas per trumpas";
const char* const negativeCount = "neigiamas elementu skaicius";
const char* const unterminatedName = "per ilgas teksturos pavadinimas";
const char* const badIndex = "trikampio indeksas uz lygio virsuniu ribu";

// Closes the file on every exit from ReadModelFile, each throw included. Copying is deleted, so
// one file cannot be closed twice.
class FileCloser {
public:
    explicit FileCloser(FILE* file) : file(file) {}
    ~FileCloser() {
        if (file) std::fclose(file);
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    FILE* file;
};

// memcpy instead of a pointer cast, since header offsets carry no alignment guarantee.
int32_t ReadInt32(const uint8_t* bytes) {
    int32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

float ReadFloat(const uint8_t* bytes) {
    float value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Returns -1 when seeking or ftell fails. On success the file is left at its start for the header
// read.
long FileSize(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(file);
    if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
    return size;
}

void ReadHeader(FILE* file, KModel& model, KModelLevels& levels) {
    uint8_t header[headerSize];
    // An empty file or a wrong first byte is reported as not a model file. A right first byte in
    // under 80 bytes is reported as too short.
    const size_t got = std::fread(header, 1, headerSize, file);
    if (got < 1 || header[0] != magic) throw badMagic;
    if (got < static_cast<size_t>(headerSize)) throw tooShort;
    // Layout: bytes 1 to 3 are counts, 4 the radius, 8 + 8l and 12 + 8l level l's vertex and
    // triangle counts, 32 to 63 the name, 64 to 79 the shadow rectangle.
    model.headerByte = header[1];
    model.outlineCount = header[2];
    model.helperCount = header[3];
    model.radius = ReadFloat(header + 4);
    for (int l = 0; l < KModel::levelCount; ++l) {
        levels.vertexCount[l] = ReadInt32(header + 8 + 8 * l);
        levels.triangleCount[l] = ReadInt32(header + 12 + 8 * l);
        // Refusing negative counts here means the size sum and the allocations below only see
        // values from 0 up.
        if (levels.vertexCount[l] < 0 || levels.triangleCount[l] < 0) throw negativeCount;
    }
    std::memcpy(model.textureName, header + 32, KModel::nameSize);
    // A name filling all 32 bytes with no NUL is refused and emptied, so that no later %s reads
    // past it.
    if (!std::memchr(model.textureName, '\0', KModel::nameSize)) {
        model.textureName[0] = '\0';
        throw unterminatedName;
    }
    for (int i = 0; i < 4; ++i)
        model.shadowRect[i] = ReadFloat(header + 64 + 4 * i);
}

// The bytes the counts announce, in 64 bits so that no count can overflow the sum.
uint64_t AnnouncedSize(const KModel& model, const KModelLevels& levels) {
    // 4 outline points, 2 helpers and one level of 10 vertices and 5 triangles announce 80 + 32 +
    // 48 + 320 + 60 = 540 bytes. This is a lower bound only: trailing bytes are not refused.
    uint64_t size = headerSize + 8ull * model.outlineCount + 24ull * model.helperCount;
    for (int l = 0; l < KModel::levelCount; ++l)
        size += 32ull * static_cast<uint64_t>(levels.vertexCount[l]) +
                12ull * static_cast<uint64_t>(levels.triangleCount[l]);
    return size;
}

template <typename T>
T* Allocate(int64_t count) {
    // A count of zero gives null, which ReadArray skips. nothrow new turns a failed allocation
    // into the noMemory message rather than std::bad_alloc.
    if (count <= 0) return nullptr;
    T* array = new (std::nothrow) T[static_cast<size_t>(count)];
    if (!array) throw noMemory;
    return array;
}

// Each pointer is stored as soon as its array exists. If a later allocation throws, the earlier
// arrays are still owned and freed by FreeOwnedArrays or the KModelLevels destructor.
void Allocate(KModel& model, KModelLevels& levels) {
    model.outline = Allocate<float[2]>(model.outlineCount);
    model.helpers = Allocate<KHelperPoint>(model.helperCount);
    for (int l = 0; l < KModel::levelCount; ++l) {
        levels.vertices[l] = Allocate<KVertex>(levels.vertexCount[l]);
        levels.triangles[l] = Allocate<int32_t>(3ll * levels.triangleCount[l]);
    }
}

void ReadArray(FILE* file, void* array, size_t elementSize, int64_t count) {
    if (count <= 0) return;
    if (std::fread(array, elementSize, static_cast<size_t>(count), file) != static_cast<size_t>(count))
        throw tooShort;
}

void ReadArrays(FILE* file, KModel& model, KModelLevels& levels) {
    // The order of these reads is the file's order of arrays.
    ReadArray(file, model.outline, sizeof(float[2]), model.outlineCount);
    ReadArray(file, model.helpers, sizeof(KHelperPoint), model.helperCount);
    for (int l = 0; l < KModel::levelCount; ++l) {
        ReadArray(file, levels.vertices[l], sizeof(KVertex), levels.vertexCount[l]);
        ReadArray(file, levels.triangles[l], sizeof(int32_t), 3ll * levels.triangleCount[l]);
    }
}

// Runs after every array is read, so CompileLevels can index vertices without checks. An index
// equal to the vertex count is already out of range.
void CheckIndices(const KModelLevels& levels) {
    for (int l = 0; l < KModel::levelCount; ++l) {
        const int64_t indexCount = 3ll * levels.triangleCount[l];
        for (int64_t k = 0; k < indexCount; ++k) {
            const int32_t index = levels.triangles[l][k];
            if (index < 0 || index >= levels.vertexCount[l]) throw badIndex;
        }
    }
}

void FreeOwnedArrays(KModel& model) {
    delete[] model.outline;
    delete[] model.helpers;
    model.outline = nullptr;
    model.helpers = nullptr;
}

void ReadOpenFile(FILE* file, KModel& model, KModelLevels& levels) {
    const long size = FileSize(file);
    // A file that cannot be measured is reported like one that cannot be opened.
    if (size < 0) throw cannotOpen;
    ReadHeader(file, model, levels);
    // Compared before allocating, so a damaged header cannot ask for memory the file could not
    // fill.
    if (static_cast<uint64_t>(size) < AnnouncedSize(model, levels)) throw tooShort;
    Allocate(model, levels);
    ReadArrays(file, model, levels);
    CheckIndices(levels);
}

} // namespace

// Zero counts and null arrays let the destructor run at any point where a read stopped.
KModelLevels::KModelLevels() {
    for (int l = 0; l < KModel::levelCount; ++l) {
        vertexCount[l] = 0;
        triangleCount[l] = 0;
        vertices[l] = nullptr;
        triangles[l] = nullptr;
    }
}

KModelLevels::~KModelLevels() {
    for (int l = 0; l < KModel::levelCount; ++l) {
        delete[] vertices[l];
        delete[] triangles[l];
    }
}

void ReadModelFile(const char* path, KModel& model, KModelLevels& levels) {
    // A null path is treated like a file that will not open.
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) throw cannotOpen;
    FileCloser closer(file);
    try {
        ReadOpenFile(file, model, levels);
    } catch (const char*) {
        FreeOwnedArrays(model);
        throw;
    }
}
