/*
 * Loads model files from folders into a KModelList inside a real GL context, then checks the
 * table, the display lists, the GL state a load leaves, the lookups, drawing by level and the
 * message boxes raised on bad input. Each test writes files with ModelBytes into its own folder
 * under a fresh temporary root, calls LoadFolder, and inspects count, names, models and the boxes
 * BoxRecorder caught. TearDown deletes the lists while the context still lives, then the textures
 * and the folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/GameValues.h"
#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"
#include "support/ModelBytes.h"

namespace {

class ModelListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        // mkdtemp replaces the trailing Xs in place, so pattern itself becomes the folder's path;
        // root keeps a trailing slash so Folder and file names can simply be appended.
        char pattern[] = "/tmp/model_list_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = std::string(pattern) + "/";
        list = new KModelList;
    }
    void TearDown() override {
        // DestroyAll runs before delete so the model display lists are removed while the context
        // in gl is still current.
        list->DestroyAll();
        delete list;
        textures.DeleteAll();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    // mkdir's result is ignored; a second call with the same name just reuses the folder.
    std::string Folder(const char* name) {
        const std::string dir = root + name + "/";
        mkdir(dir.c_str(), 0755);
        return dir;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const RecordedBox& box : boxes.boxes()) texts.push_back(box.text);
        return texts;
    }

    GlContext gl;
    BoxRecorder boxes;
    std::string root;
    KModelList* list = nullptr; // large, so not on the stack
};

TEST_F(ModelListTest, LoadsAModelWithItsDataListsAndTexture) {
    const std::string dir = Folder("a");
    ModelBytes::Valid("nera.tga").Save(dir + "kubas.3DO");
    // Texturing off and a non-white colour are set first, so the checks below show that loading
    // turns texturing on and leaves the colour at white with alpha 1.
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.2f, 0.3f, 0.4f, 0.5f);
    list->LoadFolder(dir.c_str());

    ASSERT_EQ(list->count, 1);
    EXPECT_STREQ(list->names[0], "kubas.3DO");
    const KModel& m = list->models[0];
    EXPECT_TRUE(m.loaded);
    EXPECT_EQ(m.outlineCount, 3);
    EXPECT_FLOAT_EQ(m.helpers[4].pos[1], 41);
    // Three consecutive lists from listBase, one for each level 0 to 2; Draw rejects level 3
    // further down.
    for (int l = 0; l < 3; ++l) EXPECT_TRUE(glIsList(m.listBase + l)) << l;
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 1.0f);
    // A texture the table does not hold is reported and leaves the model untextured.
    EXPECT_EQ(m.texture, 0u);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Nerasta tekstura \"nera.tga\""});
}

TEST_F(ModelListTest, ARefusedFileIsReportedWithItsPathAndTakesNoSlot) {
    const std::string dir = Folder("b");
    ModelBytes bad = ModelBytes::Valid();
    // Only the first byte is changed, which is enough for the file to be refused.
    bad.bytes[0] = 0x12;
    bad.Save(dir + "blogas.3DO");
    list->LoadFolder(dir.c_str());
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Klaida uzkraunant objekta '" + dir + "blogas.3DO': netinkamas failas"});

    // The next good file goes into the slot the bad one did not take.
    const std::string next = Folder("c");
    ModelBytes::Valid("x.tga").Save(next + "geras.3DO");
    list->LoadFolder(next.c_str());
    ASSERT_EQ(list->count, 1);
    EXPECT_STREQ(list->names[0], "geras.3DO");
}

TEST_F(ModelListTest, AFileNameTooLongForItsSlotIsRefused) {
    const std::string dir = Folder("d");
    // The name is refused before its contents are read, so the file's valid bytes still give no
    // slot.
    const std::string name = std::string(28, 'n') + ".3DO"; // 32 characters
    ModelBytes::Valid().Save(dir + name);
    list->LoadFolder(dir.c_str());
    EXPECT_EQ(list->count, 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida uzkraunant objekta '" + dir + name + "': per ilgas failo pavadinimas");
}

TEST_F(ModelListTest, AnEmptyFolderWarns) {
    const std::string dir = Folder("tuscias");
    list->LoadFolder(dir.c_str());
    EXPECT_EQ(Texts(), std::vector<std::string>{"Nerasta objektu aplanke '" + dir + "'"});
}

TEST_F(ModelListTest, StopsAtSixtyFourModelsWithOneBox) {
    const std::string dir = Folder("daug");
    // 65 files is one more than the limit; the loop must stop after the 64th and raise the limit
    // box just once, not once for every later file.
    for (int i = 0; i < 65; ++i) ModelBytes::Valid("").Save(dir + "m" + std::to_string(i) + ".3DO");
    list->LoadFolder(dir.c_str());
    EXPECT_EQ(list->count, 64);
    int limitBoxes = 0;
    for (const std::string& text : Texts()) limitBoxes += text == "Pasiektas objektu limitas (64)";
    EXPECT_EQ(limitBoxes, 1);
}

TEST_F(ModelListTest, LookupsAreExactAndTheFirstOfTwoNamesWins) {
    const std::string first = Folder("pirmas"), second = Folder("antras");
    ModelBytes::Valid("").Save(first + "a.3DO");
    ModelBytes::Valid("").Save(first + "namas.3DO");
    ModelBytes::Valid("").Save(second + "namas.3DO");
    list->LoadFolder(first.c_str());
    list->LoadFolder(second.c_str());
    // Both copies of namas.3DO take a slot, so the copy from the second folder sits at index 2.
    ASSERT_EQ(list->count, 3);
    EXPECT_STREQ(list->names[2], "namas.3DO");
    const int index = list->FindIndex("namas.3DO");
    EXPECT_LT(index, 2) << "the copy from the first folder";
    EXPECT_EQ(list->Find("namas.3DO"), &list->models[index]);

    const size_t before = boxes.boxes().size();
    // A miss returns 0 and raises a warning box, so the case-changed names and the name without
    // its extension add three boxes, one for each call.
    EXPECT_EQ(list->FindIndex("NAMAS.3DO"), 0);
    EXPECT_EQ(list->FindIndex("namas.3do"), 0);
    EXPECT_EQ(list->Find("namas"), nullptr);
    ASSERT_EQ(boxes.boxes().size(), before + 3);
    EXPECT_EQ(boxes.boxes()[before].text, "Nerastas objektas 'NAMAS.3DO'");
    EXPECT_EQ(boxes.boxes()[before].caption, "Ispejimas");
}

TEST_F(ModelListTest, DrawReportsTheIndexFirstThenTheLevel) {
    const std::string dir = Folder("e");
    ModelBytes::Valid("").Save(dir + "a.3DO");
    list->LoadFolder(dir.c_str());
    const size_t before = boxes.boxes().size();
    // This index is one past the last model and the level is also invalid; only the index error is
    // reported, which shows the index is checked first.
    list->Draw(static_cast<unsigned>(list->count), 5);
    list->Draw(0, 3);
    ASSERT_EQ(boxes.boxes().size(), before + 2);
    EXPECT_EQ(boxes.boxes()[before].text, "Klaida piesiant objekta: netinkamas numeris");
    EXPECT_EQ(boxes.boxes()[before + 1].text, "Klaida piesiant objekta: netinkamas LOD");
    EXPECT_EQ(boxes.boxes()[before + 1].caption, "Klaida");
}

TEST_F(ModelListTest, DrawsOnlyTheChosenLevel) {
    const std::string dir = Folder("f");
    // Level 0 covers the left half of the view, level 2 the right half.
    ModelBytes m = ModelBytes::Valid("");
    // Level 0's vertices start at byte 248; each level's block is 3 * 32 + 12 = 108 bytes long, so
    // level 2 starts at 248 + 216 = 464. Within each 32-byte vertex, x is at byte 0 and y at byte
    // 4.
    const size_t first = 80 + 8 * 3 + 24 * 6;
    auto place = [&](int level, float x0, float x1) {
        const size_t at = first + static_cast<size_t>(level) * (3 * 32 + 12);
        const float xs[3] = {x0, x1, x0}, ys[3] = {-1, -1, 1};
        for (int v = 0; v < 3; ++v) {
            std::memcpy(&m.bytes[at + v * 32], &xs[v], 4);
            std::memcpy(&m.bytes[at + v * 32 + 4], &ys[v], 4);
        }
    };
    place(0, -1, 0);
    // Level 1 covers the whole view, so any light pixel in the left half would show that the wrong
    // level was drawn.
    place(1, -1, 1);
    place(2, 0, 1);
    m.Save(dir + "trikampis.3DO");
    list->LoadFolder(dir.c_str());
    ASSERT_EQ(list->count, 1);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    list->Draw(0, 2);
    const std::vector<unsigned char> pixels = gl.ReadPixels();
    // The row a quarter of the way up the window; the columns at one eighth and five eighths of
    // the width fall in the left and right halves.
    const size_t row = static_cast<size_t>(gl.height) / 4 * gl.width * 3;
    EXPECT_EQ(pixels[row + static_cast<size_t>(gl.width) / 8 * 3], 0) << "level 0's half stays dark";
    EXPECT_GT(pixels[row + static_cast<size_t>(gl.width) * 5 / 8 * 3], 200) << "level 2's half is drawn";
}

TEST_F(ModelListTest, TwoUnitCoordinatesFallBackWhenTheEntryPointIsMissing) {
    const std::string dir = Folder("g");
    ModelBytes::Valid("").Save(dir + "a.3DO");
    // The pointer is restored before the ASSERT, because a failing ASSERT returns from the test
    // and would otherwise leave the entry point null for later tests.
    const MultiTexCoord2fFn saved = multiTexCoordFn;
    multiTexCoordFn = nullptr;
    list->multiTexCoords = true;
    list->LoadFolder(dir.c_str());
    multiTexCoordFn = saved;
    ASSERT_EQ(list->count, 1);
    EXPECT_TRUE(list->models[0].loaded);
}

TEST_F(ModelListTest, DestroyAllEmptiesTheTableAndDeletesTheLists) {
    const std::string dir = Folder("h");
    ModelBytes::Valid("").Save(dir + "a.3DO");
    ModelBytes::Valid("").Save(dir + "b.3DO");
    list->LoadFolder(dir.c_str());
    ASSERT_EQ(list->count, 2);
    // listBase is read before DestroyAll so the old list names can still be checked afterwards.
    const GLuint base = list->models[1].listBase;
    list->DestroyAll();
    EXPECT_EQ(list->count, 0);
    EXPECT_FALSE(list->models[1].loaded);
    EXPECT_FALSE(glIsList(base));
}

} // namespace
