// The map reader: every file it must refuse and the message it gives, the tables it
// derives from a good file, and the generator's writer filing records by cell.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "datagen/MapFile.h"
#include "game/town/MapMesh.h"
#include "support/MapFixture.h"
#include "support/TempFolder.h"

namespace {

// ReadFile reports each refusal by throwing a const char* message. TearDown frees whatever a read
// kept.
class MapReaderTest : public ::testing::Test {
protected:
    void TearDown() override { mesh->Free(); }
    // The message ReadFile throws, or "" when it accepts the bytes.
    std::string ReadMessage(const MapBytes& bytes) {
        try {
            mesh->ReadFile(folder.Write("Alytus.MAP", AsString(bytes)).c_str());
        } catch (const char* message) {
            return message;
        }
        return "";
    }
    // After a refused read nothing may be kept: every count is zero and the arrays are null.
    void ExpectEmpty() const {
        EXPECT_EQ(mesh->typeCount + mesh->objectCount + mesh->parkedCount + mesh->roadCount + mesh->triangleCount, 0u);
        EXPECT_EQ(mesh->objects, nullptr);
        EXPECT_EQ(mesh->roads, nullptr);
        EXPECT_EQ(mesh->vertices, nullptr);
    }

    TempFolder folder;
    std::unique_ptr<KMapMesh> mesh{new KMapMesh};
};

// name becomes the test's name suffix; spoil edits the encoded SmallMap at offsets from its
// layout; message is the exact text expected.
struct BadFileCase {
    const char* name;
    std::function<void(MapBytes&, const MapLayout&)> spoil;
    const char* message;
};

// Writes a 32-bit count at a byte offset of the encoded file.
void SetCount(MapBytes& b, size_t at, uint32_t value) { PatchValue<uint32_t>(b, at, value); }

// Each case breaks one rule of a good file. Limits are tested one past: 4097 objects, 257 types,
// 129 textures and 2049 parked cars are refused, while AcceptsWhatTheLimitsAllow shows the values
// at the limit pass.
const BadFileCase badFiles[] = {
    {"WrongMagic", [](MapBytes& b, const MapLayout&) { b[0] = 0xAF; }, "netinkamas formatas"},
    {"GridOf16By8", [](MapBytes& b, const MapLayout&) { b[3] = 8; }, "netinkamas zemelapio dydis"},
    {"GridOf8By16", [](MapBytes& b, const MapLayout&) { b[2] = 8; }, "netinkamas zemelapio dydis"},
    {"HeaderCutShort", [](MapBytes& b, const MapLayout&) { b.resize(20); }, "failas per trumpas"},
    {"Objects4097", [](MapBytes& b, const MapLayout&) { SetCount(b, objectCountAt, 4097); }, "virsytas objektu limitas"},
    {"NoRoadsNorIntersections",
     [](MapBytes& b, const MapLayout&) {
         // With both counts zero the roads message wins, so roads are checked before
         // intersections.
         SetCount(b, roadCountAt, 0);
         SetCount(b, intersectionCountAt, 0);
     },
     "zemelapio faile nera keliu"},
    {"RoadsButNoIntersections", [](MapBytes& b, const MapLayout&) { SetCount(b, intersectionCountAt, 0); },
     "zemelapio faile nera sankryzu"},
    {"Types257", [](MapBytes& b, const MapLayout&) { SetCount(b, typeCountAt, 257); }, "virsytas objektu tipu limitas"},
    {"Textures129", [](MapBytes& b, const MapLayout&) { SetCount(b, textureCountAt, 129); }, "virsytas teksturu limitas"},
    {"ParkedCars2049", [](MapBytes& b, const MapLayout&) { SetCount(b, parkedCountAt, 2049); },
     "virsytas stovinciu automobiliu limitas"},
    {"FourRoads", [](MapBytes& b, const MapLayout&) { SetCount(b, roadCountAt, 4); }, "zemelapio faile per mazai keliu"},
    {"NoTriangles", [](MapBytes& b, const MapLayout&) { SetCount(b, triangleCountAt, 0); }, "zemelapio faile nera trikampiu"},
    {"OneByteShort", [](MapBytes& b, const MapLayout&) { b.pop_back(); }, "failo ilgis nesutampa su antraste"},
    {"OneByteLong", [](MapBytes& b, const MapLayout&) { b.push_back(0); }, "failo ilgis nesutampa su antraste"},
    {"CountsBeyondTheFile", [](MapBytes& b, const MapLayout&) { SetCount(b, vertexCountAt, 0x7fffffff); },
     "failo ilgis nesutampa su antraste"},
    {"TypeName28Characters",
     [](MapBytes& b, const MapLayout& l) { std::memset(&b[l.typeNames], 'a', 28); },
     "per ilgas objekto tipo pavadinimas"},
    {"TextureNameWithoutNul",
     [](MapBytes& b, const MapLayout& l) { std::memset(&b[l.textureNames + 32], 'a', 32); },
     "per ilgas teksturos pavadinimas"},
    {"CellObjectsAddUpTooHigh",
     [](MapBytes& b, const MapLayout& l) { SetCount(b, l.objectCells + 4 * 200, 1); },
     "langeliu objektu skaiciai nesutampa su objektu skaiciumi"},
    {"CellParkedCarsAddUpTooLow",
     [](MapBytes& b, const MapLayout& l) { SetCount(b, l.parkedCells + 4 * 40, 0); },
     "langeliu automobiliu skaiciai nesutampa su automobiliu skaiciumi"},
    {"CellTrianglesAddUpTooHigh",
     [](MapBytes& b, const MapLayout& l) { SetCount(b, l.triangleCells + 4 * 255, 0xffffffff); },
     "langeliu trikampiu skaiciai nesutampa su trikampiu skaiciumi"},
    {"ObjectTypeBeyondTheTypes", [](MapBytes& b, const MapLayout& l) { PatchValue<int32_t>(b, l.objects, 2); },
     "netinkamas objekto tipas"},
    {"NegativeObjectType", [](MapBytes& b, const MapLayout& l) { PatchValue<int32_t>(b, l.objects, -1); },
     "netinkamas objekto tipas"},
    {"ObjectFiledUnderAnotherCell",
     [](MapBytes& b, const MapLayout& l) {
         // Cell 3 holds SmallMap's one object and cell 4 none. Moving the count keeps the total
         // right, so only the per-object cell check can catch it.
         SetCount(b, l.objectCells + 4 * 3, 0);
         SetCount(b, l.objectCells + 4 * 4, 1);
     },
     "objektas ne savo langelyje"},
    {"ObjectOutsideTheTown", [](MapBytes& b, const MapLayout& l) { PatchValue<float>(b, l.objects + 4, 2500.0f); },
     "objektas ne savo langelyje"},
    {"ParkedCarFiledUnderAnotherCell", [](MapBytes& b, const MapLayout& l) { PatchValue<float>(b, l.parked, -1900.0f); },
     "stovintis automobilis ne savo langelyje"},
    {"TriangleTextureBeyondTheNames", [](MapBytes& b, const MapLayout& l) { PatchValue<int32_t>(b, l.triangles + 12, 2); },
     "netinkama trikampio tekstura"},
    {"TriangleVertexBeyondTheVertices",
     [](MapBytes& b, const MapLayout& l) { PatchValue<int32_t>(b, l.triangles + 16 + 8, 8); },
     "netinkamas trikampio virsunes numeris"},
    {"NegativeTriangleVertex", [](MapBytes& b, const MapLayout& l) { PatchValue<int32_t>(b, l.triangles, -1); },
     "netinkamas trikampio virsunes numeris"},
    {"TriangleFiledUnderAnotherCell",
     [](MapBytes& b, const MapLayout& l) {
         // Cell 0 holds two triangles and cell 1 none. The total stays equal, so only each
         // triangle's own cell check can refuse it.
         SetCount(b, l.triangleCells + 4 * 0, 0);
         SetCount(b, l.triangleCells + 4 * 1, 2);
     },
     "trikampis ne savo langelyje"},
    {"RoadsPerIntersectionAddUpTooHigh",
     [](MapBytes& b, const MapLayout& l) { SetCount(b, l.roadsPerIntersection + 8, 2); },
     "sankryzu keliu skaiciai nesutampa su keliu skaiciumi"},
    {"RoadEndBeyondTheIntersections", [](MapBytes& b, const MapLayout& l) { SetCount(b, l.roadEnd + 4 * 5, 3); },
     "netinkama kelio pabaigos sankryza"},
    {"RoadIntoADeadEnd",
     [](MapBytes& b, const MapLayout& l) {
         // Intersection 2's only road moves to intersection 1, so road 2 leads nowhere.
         SetCount(b, l.roadsPerIntersection + 4, 4);
         // Per-intersection counts become 2, 4, 0, still summing to six. The sum check passes and
         // only the dead-end check applies.
         SetCount(b, l.roadsPerIntersection + 8, 0);
     },
     "kelias veda i sankryza be isvaziavimo"},
    {"RoadAlongTheXAxis", [](MapBytes& b, const MapLayout& l) { PatchValue<float>(b, l.roads + 12, 0.0f); },
     "kelias lygiagretus asiai"},
    {"RoadAlongTheYAxis", [](MapBytes& b, const MapLayout& l) { PatchValue<float>(b, l.roads + 8, 0.0f); },
     "kelias lygiagretus asiai"},
};

// Combines the reader fixture with one BadFileCase per instance.
class MapBadFileTest : public MapReaderTest, public ::testing::WithParamInterface<BadFileCase> {};

// The clean bytes must pass first, so each failure comes from the one change. That first read
// filled the mesh, so ExpectEmpty also shows that a refused read drops the earlier contents.
TEST_P(MapBadFileTest, RefusesWithItsMessageAndKeepsNothing) {
    const MapFile map = SmallMap();
    MapBytes bytes = EncodeMapFile(map);
    ASSERT_EQ(ReadMessage(bytes), "");
    GetParam().spoil(bytes, MapLayout(map));
    EXPECT_EQ(ReadMessage(bytes), GetParam().message);
    ExpectEmpty();
}

// Names each instance by its case name; gtest needs these to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Map, MapBadFileTest, ::testing::ValuesIn(badFiles),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// Starts as an empty string so that a read which throws nothing fails the comparison.
TEST_F(MapReaderTest, RefusesAMissingFile) {
    const char* message = "";
    try {
        mesh->ReadFile((folder.path + "none.MAP").c_str());
    } catch (const char* thrown) {
        message = thrown;
    }
    EXPECT_STREQ(message, "nepavyko atidaryti failo");
}

// However the file ends, the reader refuses it rather than reading what is not there.
TEST_F(MapReaderTest, RefusesTheFileCutAtEveryLength) {
    // Every prefix from zero bytes up to one byte short must be refused with some message.
    const MapBytes bytes = EncodeMapFile(SmallMap());
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_NE(ReadMessage(MapBytes(bytes.begin(), bytes.begin() + length)), "") << length;
    ExpectEmpty();
}

// Each value sits exactly at its limit. A 27-character type name gains the ".3DO" suffix to reach
// 31 characters. All 4096 objects sit in cell 5, which keeps the cell sums consistent.
TEST_F(MapReaderTest, AcceptsWhatTheLimitsAllow) {
    MapFile map = SmallMap();
    map.typeNames[0] = std::string(27, 'n');
    map.textureNames[0] = std::string(31, 't');
    map.objects.assign(4096, {0, CellCentreX(5), CellCentreY(5), 0, 0});
    MapBytes bytes = EncodeMapFile(map);
    bytes[1] = 0x5A; // reserved: any value
    ASSERT_EQ(ReadMessage(bytes), "");
    EXPECT_EQ(mesh->objectCount, 4096u);
    EXPECT_EQ(std::string(mesh->typeNames[0]), std::string(27, 'n') + ".3DO");
    EXPECT_EQ(std::string(mesh->textureNames[0]), std::string(31, 't'));
}

// firstRoad 0, 2, 5 means the intersections hold 2, 3 and 1 of the six roads. Cell 3 holds two
// objects and cell 17 one, so cells 4 to 17 start at 2 and cell 18 starts at 3. Cells 0 and 136
// hold two triangles each.
TEST_F(MapReaderTest, DerivesRunningSumsAndTypeFileNames) {
    MapFile map = SmallMap();
    // Out of cell order on purpose: the writer files them.
    map.objects.push_back({0, CellCentreX(3) + 1, CellCentreY(3), 0, 90});
    ASSERT_EQ(ReadMessage(EncodeMapFile(map)), "");

    EXPECT_EQ(mesh->firstRoad[0], 0u);
    EXPECT_EQ(mesh->firstRoad[1], 2u);
    EXPECT_EQ(mesh->firstRoad[2], 5u);
    EXPECT_STREQ(mesh->typeNames[0], "namas.3DO");
    EXPECT_STREQ(mesh->typeNames[1], "medis.3DO");
    EXPECT_STREQ(mesh->textureNames[1], "zole.tga");

    EXPECT_EQ(mesh->cellObjectCount[3], 2u);
    EXPECT_EQ(mesh->cellObjectCount[17], 1u);
    for (int c : {0, 3}) EXPECT_EQ(mesh->cellFirstObject[c], 0u) << c;
    for (int c : {4, 17}) EXPECT_EQ(mesh->cellFirstObject[c], 2u) << c;
    EXPECT_EQ(mesh->cellFirstObject[18], 3u);
    EXPECT_EQ(mesh->cellFirstParked[40], 0u);
    EXPECT_EQ(mesh->cellFirstParked[41], 1u);
    EXPECT_EQ(mesh->cellFirstTriangle[0], 0u);
    EXPECT_EQ(mesh->cellFirstTriangle[1], 2u);
    EXPECT_EQ(mesh->cellFirstTriangle[136], 2u);
    EXPECT_EQ(mesh->cellFirstTriangle[137], 4u);

    // Filed by cell, keeping their order inside a cell.
    EXPECT_EQ(mesh->objects[0].angle, 45.0f);
    EXPECT_EQ(mesh->objects[1].angle, 90.0f);
    EXPECT_EQ(mesh->objects[2].type, 1);
    EXPECT_EQ(mesh->triangles[0].texture, 1);
    EXPECT_EQ(mesh->vertices[mesh->triangles[2].vertex1].x, map.vertices[5].x);
    EXPECT_EQ(mesh->roads[5].x2, 40.0f);
    EXPECT_EQ(mesh->roadEnd[2], 2u);
}

// Free must also zero the per-cell tables, for example cell 255's first triangle.
TEST_F(MapReaderTest, FreeEmptiesTheMesh) {
    ASSERT_EQ(ReadMessage(EncodeMapFile(SmallMap())), "");
    mesh->Free();
    ExpectEmpty();
    EXPECT_EQ(mesh->firstRoad, nullptr);
    EXPECT_EQ(mesh->cellFirstTriangle[255], 0u);
}

// The grid is 16 by 16 cells of 250 units over [-2000, 2000). x picks the column and y the row,
// and the index is row * 16 + column. For example, (0, -1750) is column 8, row 1, giving cell 24.
// Lower bounds are inside, 2000 is outside, and NaN falls outside.
TEST(MapCell, FollowsTheGrid) {
    EXPECT_EQ(KMapMesh::CellOf(-2000, -2000), 0);
    EXPECT_EQ(KMapMesh::CellOf(-1750.5f, -2000), 0);
    EXPECT_EQ(KMapMesh::CellOf(-1750, -2000), 1);
    EXPECT_EQ(KMapMesh::CellOf(1999, 1999), 255);
    EXPECT_EQ(KMapMesh::CellOf(0, -1750), 16 + 8);
    for (float outside : {-2000.5f, 2000.0f, NAN}) {
        EXPECT_EQ(KMapMesh::CellOf(outside, 0), -1) << outside;
        EXPECT_EQ(KMapMesh::CellOf(0, outside), -1) << outside;
    }
}

struct BadMapDataCase {
    const char* name;
    std::function<void(MapFile&)> spoil;
};

// The writer stops the generator before it writes a file the game would refuse.
TEST(MapFileWriter, RefusesWhatTheGameWouldRefuse) {
    const BadMapDataCase cases[] = {
        {"type name too long", [](MapFile& m) { m.typeNames[0] = std::string(28, 'a'); }},
        {"texture name too long", [](MapFile& m) { m.textureNames[0] = std::string(32, 'a'); }},
        {"object type", [](MapFile& m) { m.objects[0].type = 2; }},
        {"object outside", [](MapFile& m) { m.objects[0].x = 2000; }},
        {"four roads", [](MapFile& m) {
             m.roads.resize(4);
             m.roadEnd.resize(4);
             m.roadsPerIntersection = {2, 2, 0};
         }},
        {"road sums", [](MapFile& m) { m.roadsPerIntersection[0] = 3; }},
        {"road end", [](MapFile& m) { m.roadEnd[0] = 3; }},
        {"dead end", [](MapFile& m) { m.roadsPerIntersection = {2, 4, 0}; }},
        {"axis road", [](MapFile& m) { m.roads[0].y2 = m.roads[0].y1; }},
        {"no triangles", [](MapFile& m) { m.triangles.clear(); }},
        {"triangle vertex", [](MapFile& m) { m.triangles[0].vertex2 = 8; }},
        {"triangle texture", [](MapFile& m) { m.triangles[0].texture = 2; }},
    };
    for (const BadMapDataCase& c : cases) {
        // A fresh SmallMap per case keeps one spoil from affecting the next.
        MapFile map = SmallMap();
        c.spoil(map);
        EXPECT_THROW(EncodeMapFile(map), std::runtime_error) << c.name;
    }
}

} // namespace
