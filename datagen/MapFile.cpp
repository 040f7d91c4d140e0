/*
 * Turns a MapFile into map-file bytes and writes them. EncodeMapFile first runs Check, which
 * throws on names, indices, counts or positions the layout cannot hold. It then files objects,
 * parked cars and triangles into a 16 by 16 grid of 250-unit cells spanning -2000..2000, and
 * appends the header, counts, names, per-cell counts and raw records in one fixed order through
 * ByteSink.
 */
#include "datagen/MapFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace {

// Counts and records are copied from memory as they are, so the file's byte order is the host's;
// only little-endian hosts compile this.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "values are stored as the host holds them");
// Records copies whole structs, so any change in these sizes, padding included, changes the file
// layout.
static_assert(sizeof(MapObject) == 20 && sizeof(MapParkedCar) == 12 && sizeof(MapRoad) == 20 &&
                  sizeof(MapTriangle) == 16 && sizeof(MapVertex) == 32,
              "records are written as they lie in memory");

const int cellCount = 256;
typedef std::array<uint32_t, cellCount> CellCounts;

class ByteSink {
public:
    void Byte(uint8_t value) { bytes.push_back(value); }
    void U32(uint32_t value) { Raw(&value, sizeof value); }
    void Raw(const void* data, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
    void Name(const std::string& name) {
        // The slot is zeroed first and the name is copied without its terminator; CheckNames keeps
        // names to 27 or 31 characters, so at least one zero byte ends each 32-byte slot.
        char slot[32] = {};
        std::memcpy(slot, name.data(), name.size());
        Raw(slot, sizeof slot);
    }
    void Cells(const CellCounts& counts) { Raw(counts.data(), sizeof(uint32_t) * counts.size()); }
    template <class T> void Records(const std::vector<T>& records) { Raw(records.data(), sizeof(T) * records.size()); }
    std::vector<uint8_t> bytes;
};

void Require(bool condition, const std::string& message) {
    if (!condition) throw std::runtime_error("map file: " + message);
}

// Empty names, names longer than longest and names holding a zero byte are refused, since a zero
// byte would end the name early in its slot; capacity bounds how many there are.
void CheckNames(const std::vector<std::string>& names, size_t longest, size_t capacity, const char* what) {
    Require(names.size() <= capacity, std::string("too many ") + what);
    for (const std::string& name : names)
        Require(!name.empty() && name.size() <= longest && name.find('\0') == std::string::npos,
                std::string(what) + " name must have 1 to " + std::to_string(longest) + " characters: " + name);
}

// A triangle belongs to the cell of its centroid, even if its corners reach into other cells; its
// vertex indices must already be valid.
int TriangleCell(const MapFile& data, const MapTriangle& t) {
    const MapVertex& a = data.vertices[t.vertex0];
    const MapVertex& b = data.vertices[t.vertex1];
    const MapVertex& c = data.vertices[t.vertex2];
    return MapCellOf((a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f);
}

void CheckTriangles(const MapFile& data) {
    Require(!data.triangles.empty(), "at least one triangle");
    const auto inside = [](int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
    for (const MapTriangle& t : data.triangles) {
        Require(inside(t.texture, data.textureNames.size()), "triangle texture outside the texture names");
        for (int32_t v : {t.vertex0, t.vertex1, t.vertex2})
            Require(inside(v, data.vertices.size()), "triangle vertex outside the vertices");
        Require(TriangleCell(data, t) >= 0, "triangle outside the town's square");
    }
}

void CheckRoads(const MapFile& data) {
    Require(data.roads.size() >= 5, "at least five roads");
    Require(!data.roadsPerIntersection.empty(), "at least one intersection");
    Require(data.roadEnd.size() == data.roads.size(), "one end intersection per road");
    // Summed in 64 bits so the counts cannot wrap before the comparison; counts {2, 3} cover five
    // roads.
    const uint64_t sum = std::accumulate(data.roadsPerIntersection.begin(), data.roadsPerIntersection.end(), uint64_t(0));
    Require(sum == data.roads.size(), "roads per intersection must add up to the road count");
    for (uint32_t end : data.roadEnd) {
        Require(end < data.roadsPerIntersection.size(), "road end outside the intersections");
        // Every road must end at an intersection that some road leaves, so no road leads nowhere.
        Require(data.roadsPerIntersection[end] > 0, "a road into an intersection that no road leaves");
    }
    // Roads whose ends share an x or a y, lying along an axis or having no length, are refused.
    for (const MapRoad& r : data.roads) Require(r.x1 != r.x2 && r.y1 != r.y2, "a road parallel to an axis");
}

void Check(const MapFile& data) {
    CheckNames(data.typeNames, 27, 256, "object type");
    CheckNames(data.textureNames, 31, 128, "texture");
    Require(data.objects.size() <= 4096, "too many objects");
    Require(data.parkedCars.size() <= 2048, "too many parked cars");
    for (const MapObject& o : data.objects) {
        Require(o.type >= 0 && static_cast<size_t>(o.type) < data.typeNames.size(), "object type outside the type names");
        Require(MapCellOf(o.x, o.y) >= 0, "object outside the town's square");
    }
    for (const MapParkedCar& p : data.parkedCars) Require(MapCellOf(p.x, p.y) >= 0, "parked car outside the town's square");
    CheckRoads(data);
    CheckTriangles(data);
}

// The records in ascending cell order (stable inside a cell) and the count of each cell.
template <class T, class CellFn>
std::vector<T> FileByCell(const std::vector<T>& records, CellFn cellOf, CellCounts& counts) {
    counts.fill(0);
    std::vector<std::pair<int, size_t>> keys;
    for (size_t i = 0; i < records.size(); ++i) keys.push_back({cellOf(records[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> filed;
    for (const auto& key : keys) {
        ++counts[key.first];
        filed.push_back(records[key.second]);
    }
    return filed;
}

uint32_t Count(size_t size) { return static_cast<uint32_t>(size); }

} // namespace

int MapCellOf(float x, float y) {
    // The same arithmetic as the game's reader, so both agree on boundary points.
    const float column = (x + 2000.0f) / 250.0f;
    const float row = (y + 2000.0f) / 250.0f;
    // The test is written as a negation, so a NaN coordinate, which fails every comparison, also
    // gets -1.
    if (!(column >= 0.0f && column < 16.0f && row >= 0.0f && row < 16.0f)) return -1;
    return static_cast<int>(static_cast<unsigned>(row)) * 16 + static_cast<int>(static_cast<unsigned>(column));
}

std::vector<uint8_t> EncodeMapFile(const MapFile& data) {
    Check(data);
    CellCounts objectCells, parkedCells, triangleCells;
    const auto objects = FileByCell(data.objects, [](const MapObject& o) { return MapCellOf(o.x, o.y); }, objectCells);
    const auto parked = FileByCell(data.parkedCars, [](const MapParkedCar& p) { return MapCellOf(p.x, p.y); }, parkedCells);
    const auto triangles = FileByCell(data.triangles, [&](const MapTriangle& t) { return TriangleCell(data, t); }, triangleCells);

    ByteSink out;
    out.Byte(0xAE);
    out.Byte(0);
    out.Byte(16);
    out.Byte(16);
    // Eight counts in this order; the filed vectors keep the sizes of their inputs, so the counts
    // also hold for the sorted sections.
    for (size_t count : {data.typeNames.size(), data.textureNames.size(), data.objects.size(), data.parkedCars.size(),
                         data.roadsPerIntersection.size(), data.roads.size(), data.triangles.size(), data.vertices.size()})
        out.U32(Count(count));
    for (const std::string& name : data.typeNames) out.Name(name);
    out.Cells(objectCells);
    out.Records(objects);
    out.Cells(parkedCells);
    out.Records(parked);
    out.Records(data.roadsPerIntersection);
    out.Records(data.roads);
    // roadEnd has no count of its own; Check made its length equal to the road count.
    out.Records(data.roadEnd);
    for (const std::string& name : data.textureNames) out.Name(name);
    out.Cells(triangleCells);
    out.Records(triangles);
    out.Records(data.vertices);
    return out.bytes;
}

void WriteMapFile(const std::string& path, const MapFile& data) {
    const std::vector<uint8_t> bytes = EncodeMapFile(data);
    // The file is opened only after encoding succeeds, so a map that fails Check leaves any
    // existing file untouched.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}
