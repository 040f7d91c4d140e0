/*
 * Validates a map mesh as it is read, in stages. CheckMapCounts vets the header's counts before
 * anything is allocated, and MapFileLength lets the reader compare those counts with the real file
 * size. CheckMapRecords then vets the tables once they are filled. The per-cell counts are proved
 * to add up before any walk that steps through the records cell by cell, and triangle indices are
 * proved in range before any vertex is read. Each fault throws a C-string message, and checking
 * stops at the first one.
 */
#include "game/town/MapFileChecks.h"

#include <cstring>
#include <initializer_list>

namespace {

// A name must end inside its slot and leave room for what loading appends.
bool NameFits(const char* slot, int longest) { return std::memchr(slot, 0, longest + 1) != nullptr; }

// Summed in 64 bits so that counts read from the file cannot wrap around and match a total by
// accident.
uint64_t Sum(const uint32_t* values, uint32_t n) {
    uint64_t sum = 0;
    for (uint32_t i = 0; i < n; ++i) sum += values[i];
    return sum;
}

void CheckNames(const KMapMesh& mesh) {
    // Type names are held to a shorter limit than texture names, which only have to end inside
    // their slot.
    for (uint32_t k = 0; k < mesh.typeCount; ++k)
        if (!NameFits(mesh.typeNames[k], KMapMesh::typeNameLength)) throw "per ilgas objekto tipo pavadinimas";
    for (uint32_t t = 0; t < mesh.textureCount; ++t)
        if (!NameFits(mesh.textureNames[t], KMapMesh::nameSize - 1)) throw "per ilgas teksturos pavadinimas";
}

void CheckCellCounts(const KMapMesh& mesh) {
    // Each cell's records lie together in one run, so these totals must match for the running sums
    // and the cell walks to stay inside the tables.
    if (Sum(mesh.cellObjectCount, KMapMesh::cellCount) != mesh.objectCount)
        throw "langeliu objektu skaiciai nesutampa su objektu skaiciumi";
    if (Sum(mesh.cellParkedCount, KMapMesh::cellCount) != mesh.parkedCount)
        throw "langeliu automobiliu skaiciai nesutampa su automobiliu skaiciumi";
    if (Sum(mesh.cellTriangleCount, KMapMesh::cellCount) != mesh.triangleCount)
        throw "langeliu trikampiu skaiciai nesutampa su trikampiu skaiciumi";
}

// Objects and parked cars must stand in the cell they are filed under: the collision
// tester finds them only there.
template <class Record>
void CheckFiledByPosition(const Record* records, const uint32_t* cellCounts, const char* message) {
    // Records are stored cell after cell, so one index i walks them in step with the cells. CellOf
    // returns -1 off the map, which never equals c.
    uint32_t i = 0;
    for (int c = 0; c < KMapMesh::cellCount; ++c)
        for (uint32_t n = 0; n < cellCounts[c]; ++n, ++i)
            if (KMapMesh::CellOf(records[i].x, records[i].y) != c) throw message;
}

bool TriangleTouchesCell(const KMapMesh& mesh, const KMapTriangle& triangle, int cell) {
    // Cell c is column c % gridSize and row c / gridSize, each 250 units wide starting at -2000;
    // cell 0 spans -2000 to -1750 on both axes.
    const float left = -2000.0f + 250.0f * (cell % KMapMesh::gridSize);
    const float bottom = -2000.0f + 250.0f * (cell / KMapMesh::gridSize);
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int32_t index : {triangle.vertex0, triangle.vertex1, triangle.vertex2}) {
        const KVertex& v = mesh.vertices[index];
        minX = v.x < minX ? v.x : minX;
        maxX = v.x > maxX ? v.x : maxX;
        minY = v.y < minY ? v.y : minY;
        maxY = v.y > maxY ? v.y : maxY;
    }
    // A triangle counts as touching when its bounding box overlaps the cell's square, edges
    // included; a maxX exactly at left still passes.
    return maxX >= left && minX <= left + 250.0f && maxY >= bottom && minY <= bottom + 250.0f;
}

void CheckTriangles(const KMapMesh& mesh) {
    for (uint32_t t = 0; t < mesh.triangleCount; ++t) {
        const KMapTriangle& triangle = mesh.triangles[t];
        // Texture and vertex indices are checked for every triangle before the loop below reads
        // any vertex.
        if (triangle.texture < 0 || static_cast<uint32_t>(triangle.texture) >= mesh.textureCount)
            throw "netinkama trikampio tekstura";
        for (int32_t index : {triangle.vertex0, triangle.vertex1, triangle.vertex2})
            if (index < 0 || static_cast<uint32_t>(index) >= mesh.vertexCount) throw "netinkamas trikampio virsunes numeris";
    }
    // A triangle filed under a cell it does not reach would be drawn with the wrong cells.
    uint32_t t = 0;
    // The same cell-by-cell walk as for objects. The counts already sum to triangleCount, so t
    // stays in range.
    for (int c = 0; c < KMapMesh::cellCount; ++c)
        for (uint32_t n = 0; n < mesh.cellTriangleCount[c]; ++n, ++t)
            if (!TriangleTouchesCell(mesh, mesh.triangles[t], c)) throw "trikampis ne savo langelyje";
}

// Guards the typeModel[object.type] lookups made when building outlines and when drawing.
void CheckObjectTypes(const KMapMesh& mesh) {
    for (uint32_t i = 0; i < mesh.objectCount; ++i)
        if (mesh.objects[i].type < 0 || static_cast<uint32_t>(mesh.objects[i].type) >= mesh.typeCount)
            throw "netinkamas objekto tipas";
}

void CheckRoads(const KMapMesh& mesh) {
    // The roads leaving each intersection form a block that starts at the running sum of the
    // earlier counts, so together the counts must cover every road exactly once.
    if (Sum(mesh.roadsPerIntersection, mesh.intersectionCount) != mesh.roadCount)
        throw "sankryzu keliu skaiciai nesutampa su keliu skaiciumi";
    for (uint32_t r = 0; r < mesh.roadCount; ++r) {
        if (mesh.roadEnd[r] >= mesh.intersectionCount) throw "netinkama kelio pabaigos sankryza";
        // A traffic car at the end of a road picks one of the roads leaving there.
        if (mesh.roadsPerIntersection[mesh.roadEnd[r]] == 0) throw "kelias veda i sankryza be isvaziavimo";
        // The road's line and its perpendicular are kept as slopes: neither may be infinite.
        const KRoad& road = mesh.roads[r];
        // Equal x would make the slope infinite; equal y would make the perpendicular's slope
        // infinite.
        if (road.x1 == road.x2 || road.y1 == road.y2) throw "kelias lygiagretus asiai";
    }
}

} // namespace

void CheckMapCounts(const KMapMesh& mesh) {
    // These limits bound the fixed tables that reading fills and that KMap indexes per object, per
    // type, per texture and per parked car.
    if (mesh.objectCount > KMapMesh::objectCapacity) throw "virsytas objektu limitas";
    if (mesh.roadCount == 0) throw "zemelapio faile nera keliu";
    if (mesh.intersectionCount == 0) throw "zemelapio faile nera sankryzu";
    if (mesh.typeCount > KMapMesh::typeCapacity) throw "virsytas objektu tipu limitas";
    if (mesh.textureCount > KMapMesh::textureCapacity) throw "virsytas teksturu limitas";
    if (mesh.parkedCount > KMapMesh::parkedCapacity) throw "virsytas stovinciu automobiliu limitas";
    // The player's car starts at the end of road 2 facing along road 4.
    if (mesh.roadCount < 5) throw "zemelapio faile per mazai keliu";
    if (mesh.triangleCount == 0) throw "zemelapio faile nera trikampiu";
}

uint64_t MapFileLength(const KMapMesh& mesh) {
    // Three per-cell tables of 32-bit counts: objects, parked cars and triangles.
    const uint64_t cellTables = 3 * 4 * KMapMesh::cellCount;
    // 36 is the 4-byte head plus eight 32-bit counts. Each count then brings its record size, and
    // each road brings 24 bytes for its road record and its roadEnd entry together. The products
    // are 64-bit, so huge counts cannot wrap around to a matching length.
    return 36 + cellTables + 32ull * mesh.typeCount + 20ull * mesh.objectCount + 12ull * mesh.parkedCount +
           4ull * mesh.intersectionCount + 24ull * mesh.roadCount + 32ull * mesh.textureCount +
           16ull * mesh.triangleCount + 32ull * mesh.vertexCount;
}

void CheckMapRecords(const KMapMesh& mesh) {
    CheckNames(mesh);
    CheckCellCounts(mesh);
    CheckObjectTypes(mesh);
    CheckFiledByPosition(mesh.objects, mesh.cellObjectCount, "objektas ne savo langelyje");
    CheckFiledByPosition(mesh.parkedCars, mesh.cellParkedCount, "stovintis automobilis ne savo langelyje");
    CheckTriangles(mesh);
    CheckRoads(mesh);
}
