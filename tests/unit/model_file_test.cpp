/*
 * Tests ReadModelFile, which fills a KModel and KModelLevels from a model file and throws a C
 * string when the file is refused. Each case builds its bytes with ModelBytes, saves them to a
 * temporary path, reads them and deletes the file again. A valid file fills every field checked.
 * Each broken file gives its own message and leaves outline and helpers null and loaded false.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "engine/ModelFile.h"
#include "support/ModelBytes.h"

namespace {

// The process id in the name keeps runs of the test that happen at the same time from sharing a
// file.
std::string TempPath(const char* name) { return "/tmp/model_file_test_" + std::to_string(getpid()) + "_" + name; }

// Reads a file and gives the thrown message, or "" when it was taken.
std::string ReadMessage(const ModelBytes& file, KModel& model) {
    const std::string path = TempPath("m.3DO");
    file.Save(path);
    KModelLevels levels;
    std::string message;
    try {
        ReadModelFile(path.c_str(), model, levels);
    } catch (const char* thrown) {
        message = thrown;
    }
    // The catch swallows the message, so the file is deleted whether the read succeeded or threw.
    unlink(path.c_str());
    return message;
}

TEST(ModelFile, ReadsEveryFieldOfAValidFile) {
    KModel model;
    const std::string path = TempPath("ok.3DO");
    ModelBytes::Valid("tekstura.tga").Save(path);
    KModelLevels levels;
    ReadModelFile(path.c_str(), model, levels);
    unlink(path.c_str());
    EXPECT_EQ(model.headerByte, 7);
    EXPECT_EQ(model.outlineCount, 3);
    EXPECT_EQ(model.helperCount, 6);
    EXPECT_FLOAT_EQ(model.radius, 2.5f);
    EXPECT_STREQ(model.textureName, "tekstura.tga");
    // The file's order is x0, x1, y1, y0 and the model keeps it.
    EXPECT_FLOAT_EQ(model.shadowRect[0], -1);
    EXPECT_FLOAT_EQ(model.shadowRect[2], 2);
    EXPECT_FLOAT_EQ(model.shadowRect[3], -2);
    EXPECT_FLOAT_EQ(model.outline[2][0], 2);
    EXPECT_FLOAT_EQ(model.outline[2][1], -2);
    EXPECT_FLOAT_EQ(model.helpers[5].pos[0], 50);
    EXPECT_FLOAT_EQ(model.helpers[5].target[2], 55);
    EXPECT_EQ(levels.vertexCount[2], 3);
    EXPECT_EQ(levels.triangles[1][2], 2);
    EXPECT_FLOAT_EQ(levels.vertices[0][1].x, 1);
    // The test owns the model and frees both arrays the read allocated.
    delete[] model.outline;
    delete[] model.helpers;
}

// Counts of zero give null pointers, not arrays of zero length.
TEST(ModelFile, ZeroOutlineAndHelperCountsGiveNullArrays) {
    KModel model;
    EXPECT_EQ(ReadMessage(ModelBytes::Valid("t.tga", 0, 0), model), "");
    EXPECT_EQ(model.outline, nullptr);
    EXPECT_EQ(model.helpers, nullptr);
}

// One broken file, the message its read must throw, and a label for failure output.
struct Refusal {
    const char* what;
    ModelBytes file;
    const char* message;
};

// Drops the last cut bytes; a cut of the size minus 40 keeps only the first 40 bytes.
ModelBytes Truncated(size_t cut) {
    ModelBytes m = ModelBytes::Valid();
    m.bytes.resize(m.bytes.size() - cut);
    return m;
}

// Overwrites the 32-bit value four bytes into the first triangle, its second index.
ModelBytes WithTriangleIndex(int32_t index) { return ModelBytes::Valid().PutInt(FirstTriangleOffset() + 4, index); }

ModelBytes UnterminatedName() {
    ModelBytes m = ModelBytes::Valid();
    // Fills all 32 bytes of the texture name field, so no NUL ends the name.
    std::memset(&m.bytes[textureNameOffset], 'a', 32);
    return m;
}

TEST(ModelFile, RefusesBrokenFilesWithTheirMessageAndKeepsNoArrays) {
    const Refusal refusals[] = {
        {"empty file", ModelBytes(), "netinkamas failas"},
        {"wrong magic", ModelBytes::Valid().PutInt(0, 0x000000AD), "netinkamas failas"},
        {"header cut short", Truncated(ModelBytes::Valid().bytes.size() - 40), "failas per trumpas"},
        {"last index missing", Truncated(4), "failas per trumpas"},
        {"counts the file does not hold", ModelBytes::Valid().PutInt(levelCountsOffset + 16, 1000000), "failas per trumpas"},
        {"huge vertex count", ModelBytes::Valid().PutInt(levelCountsOffset, 0x7fffffff), "failas per trumpas"},
        {"negative triangle count", ModelBytes::Valid().PutInt(levelCountsOffset + 4, -1), "neigiamas elementu skaicius"},
        {"index past its level", WithTriangleIndex(3), "trikampio indeksas uz lygio virsuniu ribu"},
        {"negative index", WithTriangleIndex(-1), "trikampio indeksas uz lygio virsuniu ribu"},
        {"texture name without NUL", UnterminatedName(), "per ilgas teksturos pavadinimas"},
    };
    for (const Refusal& r : refusals) {
        // A fresh model for each case, so arrays left by one case cannot hide another's.
        KModel model;
        EXPECT_EQ(ReadMessage(r.file, model), r.message) << r.what;
        EXPECT_EQ(model.outline, nullptr) << r.what;
        EXPECT_EQ(model.helpers, nullptr) << r.what;
        EXPECT_FALSE(model.loaded) << r.what;
    }
}

TEST(ModelFile, MissingFileCannotBeOpened) {
    KModel model;
    KModelLevels levels;
    try {
        // A path that does not exist fails at opening, before any bytes are read.
        ReadModelFile("/nonexistent/folder/x.3DO", model, levels);
        FAIL() << "a missing file was read";
    } catch (const char* message) {
        EXPECT_STREQ(message, "neatidarytas failas");
    }
}

} // namespace
