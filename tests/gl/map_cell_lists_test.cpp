// The ground's cell display lists in a real context: each list binds its own textures,
// the current texture carries over to later cells, and Free deletes only the map's lists.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/ModelList.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"
#include "support/MapFixture.h"
#include "support/TempFolder.h"

namespace {

const int textureCount = 6;
const unsigned char colours[textureCount][3] = {{40, 40, 40},  {60, 0, 60},   {0, 0, 255},
                                                {255, 0, 0},   {90, 90, 0},   {0, 255, 0}};

// Cell 0 holds three triangles side by side with textures 3, 3 and 5; every other cell is empty.
MapFile CellZeroMap() {
    MapFile map = SmallMap();
    map.textureNames.clear();
    for (int t = 0; t < textureCount; ++t) map.textureNames.push_back("t" + std::to_string(t) + ".tga");
    map.triangles.clear();
    map.vertices.clear();
    const int32_t textures[3] = {3, 3, 5};
    for (int k = 0; k < 3; ++k) {
        const float x = -1990.0f + 80.0f * k, y = -1990.0f;
        const int32_t first = static_cast<int32_t>(map.vertices.size());
        map.vertices.push_back({x, y, 0, 0, 0, 1, 0, 0});
        map.vertices.push_back({x + 60, y, 0, 0, 0, 1, 1, 0});
        map.vertices.push_back({x, y + 200, 0, 0, 0, 1, 0, 1});
        map.triangles.push_back({first, first + 1, first + 2, textures[k]});
    }
    return map;
}

class MapCellListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        glGenTextures(textureCount, ids);
        for (int t = 0; t < textureCount; ++t) {
            glBindTexture(GL_TEXTURE_2D, ids[t]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, colours[t]);
        }
        // Looking down on cell 0.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2000, -1750, -2000, -1750, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_CULL_FACE);
        glColor3f(1, 1, 1);
    }
    void TearDown() override {
        map->Free();
        glDeleteTextures(textureCount, ids);
    }

    void ReadIntoMesh() {
        map->ReadFile(folder.Write("Alytus.MAP", AsString(EncodeMapFile(CellZeroMap()))).c_str());
        for (int t = 0; t < textureCount; ++t) map->textureIds[t] = ids[t];
    }
    // Clears, binds another texture, calls the list: the list must bind its own.
    void DrawList(int cell) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, ids[2]);
        glCallList(map->cellLists[cell]);
        glFinish();
    }
    // The colour at world (x, y) inside cell 0.
    std::array<int, 3> ColourAt(float x, float y) const {
        const std::vector<unsigned char> pixels = gl.ReadPixels();
        const int px = static_cast<int>((x + 2000) / 250 * gl.width);
        const int py = static_cast<int>((y + 2000) / 250 * gl.height);
        const unsigned char* p = &pixels[(static_cast<size_t>(py) * gl.width + px) * 3];
        return {p[0], p[1], p[2]};
    }
    static GLuint BoundTexture() {
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        return static_cast<GLuint>(bound);
    }

    GlContext gl;
    BoxRecorder boxes;
    TempFolder folder;
    GLuint ids[textureCount] = {};
    std::unique_ptr<KMap> map{new KMap};
};

typedef std::array<int, 3> Rgb;

TEST_F(MapCellListsTest, EachListBindsItsTrianglesTextures) {
    ReadIntoMesh();
    map->BuildCellLists();
    ASSERT_NE(map->cellLists[0], 0u);
    for (int c = 1; c < KMapMesh::cellCount; ++c) EXPECT_EQ(map->cellLists[c], map->cellLists[0] + c) << c;

    DrawList(0);
    EXPECT_EQ(ColourAt(-1980, -1960), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColourAt(-1900, -1960), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColourAt(-1820, -1960), (Rgb{0, 255, 0}));
    EXPECT_EQ(ColourAt(-1760, -1760), (Rgb{0, 0, 0}));
    EXPECT_EQ(BoundTexture(), ids[5]);

    // An empty cell draws nothing but still leaves the carried-over texture bound.
    for (int cell : {1, 255}) {
        DrawList(cell);
        EXPECT_EQ(ColourAt(-1980, -1960), (Rgb{0, 0, 0})) << cell;
        EXPECT_EQ(BoundTexture(), ids[5]) << cell;
    }
}

TEST_F(MapCellListsTest, FreeDeletesTheCellListsAndLoadMakesThemAgain) {
    const GLuint others = glGenLists(1); // someone else's list, e.g. a model's
    glNewList(others, GL_COMPILE);
    glEndList();
    const std::string path = folder.Write("Alytus.MAP", AsString(EncodeMapFile(CellZeroMap())));

    ASSERT_TRUE(map->Load(path.c_str()));
    const GLuint first = map->cellLists[0];
    ASSERT_TRUE(glIsList(first));
    ASSERT_TRUE(glIsList(first + 255));
    map->Free();
    EXPECT_FALSE(glIsList(first));
    EXPECT_FALSE(glIsList(first + 255));
    EXPECT_EQ(map->cellLists[0], 0u);

    ASSERT_TRUE(map->Load(path.c_str()));
    EXPECT_TRUE(glIsList(map->cellLists[0]));
    EXPECT_TRUE(glIsList(map->cellLists[255]));
    EXPECT_EQ(map->triangleCount, 3u);

    // A failed load leaves no lists, and freeing it then must not delete lists 0..255.
    EXPECT_FALSE(map->Load((folder.path + "none.MAP").c_str()));
    EXPECT_EQ(map->cellLists[0], 0u);
    map->Free();
    EXPECT_TRUE(glIsList(others));
    glDeleteLists(others, 1);
}

} // namespace
