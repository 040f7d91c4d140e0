/*
 * Tests KParticleTypeList.Load, which reads particlai.txt from a folder. The file has a header
 * line, then rows of name, texture, count, size, speed, acceleration, spread, lifetime and a burst
 * flag. Texture names are resolved through the global textures manager, which SetUp rebuilds to
 * hold only dumai.tga with id 7. The global kitiNust chooses between full counts and halved
 * counts. The Read helper writes the file, loads it, and collects the stdout text and the
 * message-box texts so each case can compare them exactly, including how stream reading treats
 * line ends, empty lines and bad values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/ParticleTypeList.h"
#include "engine/TextureManager.h"
#include "support/BoxRecorder.h"
#include "support/TempFolder.h"

namespace {

// The header's content is skipped; it names the row fields in the order they are read.
const char* const header = "vardas tekstura kiekis dydis greitis pagreitis sklaida gyvavimas sprogimas\n";
const char* const dusliusRow = "duslius dumai.tga 7 0.5 1 0.25 0.5 1.5 0";

// One parsing case: its label, the file text, the expected type names in order, the expected box
// texts, and the expected console output.
struct ListCase {
    const char* what;
    std::string text;
    bool bestQuality;
    std::vector<std::string> names;
    std::vector<std::string> boxes;
    std::string console;
};

// Rows p0..p(count−1), each using dumai.tga with count 2. Rows are separated by "\n", and `end`
// follows the last row, so tests can choose whether the file ends with a line end.
std::string Rows(int count, const char* end) {
    std::string text = header;
    for (int i = 0; i < count; ++i)
        text += "p" + std::to_string(i) + " dumai.tga 2 0.5 1 0 0.2 1 0" + (i + 1 < count ? "\n" : end);
    return text;
}

// A good row, a row with this particle count, and a good row after it.
std::string CountRow(const char* count) {
    return header + std::string(dusliusRow) + "\nratas dumai.tga " + count + " 1 0 0 1 1 0\nvariklis dumai.tga 3 1 0 0 1 1 0";
}
// The box text expected for any count outside 0..10000.
const char* const countBox = "Particlo 'ratas' daleliu skaicius netinkamas (galima nuo 0 iki 10000)";

std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("p" + std::to_string(i));
    return names;
}

class ParticleTypeListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reconstructs the global manager in place so no textures from another test remain, then
        // registers dumai.tga as id 7.
        new (&textures) KTextureManager();
        std::strcpy(textures.names[0], "dumai.tga");
        textures.ids[0] = 7;
        textures.count = 1;
        // True selects full counts; the quality test shows false halves them.
        kitiNust = true;
    }
    void TearDown() override {
        // Leaves an empty texture table and kitiNust false for the next test.
        new (&textures) KTextureManager();
        kitiNust = false;
    }

    // Reads the text as the list file, with the boxes and console text it gave.
    KParticleTypeList Read(const std::string& text, std::vector<std::string>& boxTexts, std::string& console) {
        BoxRecorder recorder;
        folder.Write("particlai.txt", text);
        KParticleTypeList list;
        // Console text is captured because some cases print a message to stdout instead of showing
        // a box.
        testing::internal::CaptureStdout();
        list.Load(folder.path.c_str());
        console = testing::internal::GetCapturedStdout();
        for (const RecordedBox& box : recorder.boxes())
            boxTexts.push_back(box.text);
        return list;
    }

    TempFolder folder;
};

TEST_F(ParticleTypeListTest, ReadsRowsAsTheStreamGivesThem) {
    const std::string longName(40, 'x');
    // An empty line leaves a newline at the start of the next name ("\nratas"). A name that is too
    // long is dropped, and the same row is read again starting at the texture, so "dumai.tga"
    // becomes the name and "4" the texture. The list holds 16 types: a final line end after 16
    // rows already triggers the limit box, but without one it does not. A count outside 0..10000
    // stops reading, so the good row after it is lost.
    const std::vector<ListCase> cases = {
        {"one row without a final line end", header + std::string(dusliusRow), true, {"duslius"}, {}, ""},
        {"a final line end", header + std::string(dusliusRow) + "\n", true, {"duslius"}, {}, " Tuscia eilute! "},
        {"CR LF line ends", "antraste\r\n" + std::string(dusliusRow) + "\r\nratas dumai.tga 3 1 0 0 1 1 0", true,
         {"duslius", "ratas"}, {}, ""},
        {"empty header", "\n" + std::string(dusliusRow), true, {}, {}, ""},
        {"an empty line joins the next name", header + std::string(dusliusRow) + "\n\nratas dumai.tga 3 1 0 0 1 1 0",
         true, {"duslius", "\nratas"}, {}, ""},
        {"a name too long is dropped and its row read again",
         header + longName + " dumai.tga 4 1 0 0 1 1 0", true, {"dumai.tga"},
         {"Particlo pavadinimas per ilgas", "Nerasta tekstura \"4\"", "Tekstura \"4\" nerasta",
          "Particlo 'dumai.tga' eiluteje truksta reiksmiu"},
         ""},
        {"missing texture", header + std::string("ratas nera.tga 3 1 0 0 1 1 0"), true, {"ratas"},
         {"Nerasta tekstura \"nera.tga\"", "Tekstura \"nera.tga\" nerasta"}, ""},
        {"sixteen rows and a final line end", Rows(16, "\n"), true, Names(16), {"Pasiektas particlu limitas!"}, ""},
        {"sixteen rows", Rows(16, ""), true, Names(16), {}, ""},
        {"seventeen rows", Rows(17, ""), true, Names(16), {"Pasiektas particlu limitas!"}, ""},
        {"a row with missing fields", header + std::string("duslius dumai.tga 7 0.5\nratas dumai.tga 3 1 0 0 1 1 0"),
         true, {"duslius"}, {"Particlo 'duslius' eiluteje truksta reiksmiu"}, ""},
        {"the largest count", header + std::string("ratas dumai.tga 10000 1 0 0 1 1 0"), true, {"ratas"}, {}, ""},
        {"a count of sixty million ends the list", CountRow("60000000"), true, {"duslius"}, {countBox}, ""},
        {"a count too large for an int ends the list", CountRow("99999999999"), true, {"duslius"}, {countBox}, ""},
        {"a negative count ends the list", CountRow("-1"), true, {"duslius"}, {countBox}, ""},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> boxTexts;
        std::string console;
        const KParticleTypeList list = Read(c.text, boxTexts, console);
        EXPECT_TRUE(list.loaded);
        ASSERT_EQ(list.count, static_cast<int>(c.names.size()));
        for (int i = 0; i < list.count; ++i)
            EXPECT_EQ(list.types[i].name, c.names[i]);
        EXPECT_EQ(boxTexts, c.boxes);
        EXPECT_EQ(console, c.console);
    }
}

// Lower quality halves counts by integer division: 7 becomes 3 and 1 becomes 0. The other fields
// are kept as read. The last field is 1 for a burst and 0 otherwise.
TEST_F(ParticleTypeListTest, RowValuesAndLowerQualityHalving) {
    const std::string text = header + std::string(dusliusRow) + "\nratas dumai.tga 1 0.75 2 -0.5 0.25 2.5 1";
    for (bool best : {true, false}) {
        kitiNust = best;
        std::vector<std::string> boxTexts;
        std::string console;
        const KParticleTypeList list = Read(text, boxTexts, console);
        ASSERT_EQ(list.count, 2);
        const KParticleType& duslius = list.types[0];
        const KParticleType& ratas = list.types[1];
        EXPECT_EQ(duslius.texture, 7u);
        EXPECT_EQ(duslius.count, best ? 7 : 3);
        EXPECT_EQ(ratas.count, best ? 1 : 0);
        EXPECT_FLOAT_EQ(ratas.size, 0.75f);
        EXPECT_FLOAT_EQ(ratas.speed, 2.0f);
        EXPECT_FLOAT_EQ(ratas.accel, -0.5f);
        EXPECT_FLOAT_EQ(ratas.spread, 0.25f);
        EXPECT_FLOAT_EQ(ratas.lifetime, 2.5f);
        EXPECT_TRUE(ratas.burst);
        EXPECT_FALSE(duslius.burst);
    }
}

TEST_F(ParticleTypeListTest, MissingListAndMissingNamesGiveTheFirstRow) {
    BoxRecorder recorder;
    KParticleTypeList list;
    // A missing list still ends in the loaded state, with no types and one box naming the full
    // path.
    list.Load((folder.path + "none/").c_str());
    EXPECT_TRUE(list.loaded);
    EXPECT_EQ(list.count, 0);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "Partclu sarasas " + folder.path + "none/particlai.txt nerastas");
    // An unknown name shows a box and returns the first table slot, not null.
    EXPECT_EQ(list.Find("duslius"), &list.types[0]);
    ASSERT_EQ(recorder.boxes().size(), 2u);
    EXPECT_EQ(recorder.boxes()[1].text, "Particlas duslius nerastas");
    list.Clear();
    EXPECT_FALSE(list.loaded);
}

// Clear keeps the rows, so Find still answers after it; a later load reads the file
// into the table from its first row instead of behind the old rows.
TEST_F(ParticleTypeListTest, ClearKeepsTheRowsAndASecondLoadReadsAfresh) {
    KParticleTypeList list;
    folder.Write("particlai.txt", Rows(3, ""));
    list.Load(folder.path.c_str());
    list.Clear();
    EXPECT_FALSE(list.loaded);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.Find("p2"), &list.types[2]);
    folder.Write("particlai.txt", header + std::string(dusliusRow));
    list.Load(folder.path.c_str());
    EXPECT_TRUE(list.loaded);
    ASSERT_EQ(list.count, 1);
    EXPECT_STREQ(list.types[0].name, "duslius");
    EXPECT_EQ(list.types[0].count, 7);
}

// The generated list, read as start-up reads it: every row a type, and no empty row
// reported at its end.
TEST_F(ParticleTypeListTest, GeneratedListReadsWithoutAnEmptyRow) {
    // Reads the real list from the build output folder. The texture table is rebuilt from every
    // .tga there, with ids starting at 1, so a texture of 0 means a name was not found.
    const std::string folder = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/particlai/";
    new (&textures) KTextureManager();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".tga") continue;
        std::strcpy(textures.names[textures.count], entry.path().filename().c_str());
        textures.ids[textures.count] = static_cast<GLuint>(textures.count + 1);
        ++textures.count;
    }
    BoxRecorder recorder;
    KParticleTypeList list;
    testing::internal::CaptureStdout();
    list.Load(folder.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(recorder.boxes().empty());
    ASSERT_EQ(list.count, 3);
    for (const char* name : {"duslius", "ratas", "variklis"}) EXPECT_NE(list.Find(name)->texture, 0u) << name;
}

} // namespace
