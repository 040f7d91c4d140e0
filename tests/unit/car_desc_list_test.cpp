// Car description files: what they give, what is refused and why, the list's limits
// and lookups, and the random draw of a traffic description.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "game/cardesc/CarDescList.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/TempFolder.h"

namespace {

typedef std::vector<std::string> Lines;

// A valid description, one entry per file line.
Lines GoodLines(const std::string& name = "Golf") {
    return {name,          "body.3DO",         "wheel.3DO",  "car.tga",     "shadow.tga", "1200 mase kg",
            "150 galia",   "10 iki 100 km/h s", "3 nenaudojama", "7.5 apsukos", "5 pavaros",  "20 50 90",
            "130 170 210"};
}

// Every line, the last one included, gets the terminator, so files end with a line end.
std::string Join(const Lines& lines, const char* lineEnd = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

// The texture and model tables hold what the descriptions name, without any GL.
class CarDescTest : public ::testing::Test {
protected:
    // other.3DO is added first so body and wheel land at indices 1 and 2, and the texture ids are
    // non-zero; a failed lookup gives 0 and is then told apart from a hit.
    void SetUp() override {
        AddTexture("car.tga", 7);
        AddTexture("shadow.tga", 9);
        for (const char* name : {"other.3DO", "body.3DO", "wheel.3DO"}) std::strcpy(models.names[models.count++], name);
    }
    // The texture and model tables are globals, so their counts are reset for the next test.
    void TearDown() override {
        textures.count = 0;
        models.count = 0;
    }
    static void AddTexture(const char* name, unsigned id) {
        std::strcpy(textures.names[textures.count], name);
        textures.ids[textures.count++] = id;
    }
    std::string Write(const std::string& text, const std::string& file = "car.txt") { return folder.Write(file, text); }

    TempFolder folder;
    BoxRecorder recorder;
    KCarDescList list;
};

TEST_F(CarDescTest, ReadsEveryField) {
    list.LoadFile(Write(Join(GoodLines())).c_str());
    ASSERT_EQ(list.count, 1);
    const KCarDesc& desc = list.descs[0];
    EXPECT_STREQ(desc.name, "Golf");
    EXPECT_STREQ(desc.bodyModelName, "body.3DO");
    EXPECT_STREQ(desc.wheelModelName, "wheel.3DO");
    EXPECT_STREQ(desc.textureName, "car.tga");
    EXPECT_EQ(desc.bodyModel, 1);
    EXPECT_EQ(desc.wheelModel, 2);
    EXPECT_EQ(desc.texture, 7u);
    EXPECT_EQ(desc.shadowTexture, 9u);
    EXPECT_EQ(desc.mass, 1200.0f);
    EXPECT_FLOAT_EQ(desc.accel, 100.0f / 10.0f / 3.6f);
    EXPECT_EQ(desc.maxRpm, 7.5f);
    EXPECT_EQ(desc.gearCount, 5);
    const float speeds[] = {20, 50, 90, 130, 170, 210};
    // Gear speeds are stored in m/s, for example 210 km/h / 3.6 ≈ 58.33.
    for (int i = 0; i <= 5; ++i) EXPECT_FLOAT_EQ(desc.gearMax[i], speeds[i] / 3.6f) << i;
    EXPECT_TRUE(recorder.boxes().empty());
}

// Files that read the same as the good one, written differently.
struct VariantCase {
    const char* name;
    int line; // 1-based line to replace, 0 for none
    std::string replacement;
    const char* lineEnd;
};

class CarDescVariantTest : public CarDescTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(CarDescVariantTest, ReadsTheSameValues) {
    const VariantCase& c = GetParam();
    Lines lines = GoodLines();
    if (c.line > 0) lines[c.line - 1] = c.replacement;
    list.LoadFile(Write(Join(lines, c.lineEnd)).c_str());
    ASSERT_EQ(list.count, 1);
    EXPECT_TRUE(recorder.boxes().empty());
    const KCarDesc& desc = list.descs[0];
    EXPECT_STREQ(desc.name, "Golf");
    EXPECT_STREQ(desc.textureName, "car.tga");
    EXPECT_EQ(desc.shadowTexture, 9u);
    EXPECT_EQ(desc.mass, 1200.0f);
    EXPECT_EQ(desc.maxRpm, 7.5f);
    EXPECT_EQ(desc.gearCount, 5);
    EXPECT_FLOAT_EQ(desc.gearMax[5], 210 / 3.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CarDescVariantTest,
    ::testing::Values(VariantCase{"CrLfLineEnds", 0, "", "\r\n"},
                      VariantCase{"NumberWithoutComment", 6, "1200", "\n"},
                      VariantCase{"CommentLongerThanTheLineBuffer", 6, "1200 " + std::string(300, 'c'), "\n"},
                      VariantCase{"WordRightAfterNumber", 6, "1200kg", "\n"},
                      VariantCase{"ExponentForm", 6, "1.2e3 kg", "\n"},
                      VariantCase{"PlusSign", 10, "+7.5 apsukos", "\n"},
                      VariantCase{"SpeedsOnOneLine", 12, "20 50 90 130 170 210", "\n"}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return info.param.name; });

// Files that are refused: the box says why, the file takes no slot, and the next good
// file loads into the slot it left.
struct RefusalCase {
    const char* name;
    int line;           // 1-based line to replace
    std::string replacement;
    bool cutAfterLine;  // drop every line after the replaced one
    std::string reason; // after "Klaida skaitant automobilio aprasyma '<path>': "; empty for a name box
    std::string nameBox;
};

std::vector<RefusalCase> RefusalCases() {
    // This is one character over the limit; 31 characters are accepted (see
    // NameOf31CharactersIsAccepted).
    const std::string name32(32, 'n');
    // Each name case has its own full box text with no path prefix, so reason stays empty and
    // nameBox carries the text.
    auto tooLong = [&](int line, const char* what) {
        return RefusalCase{"", line, name32, false, "",
                           std::string("Klaida: ") + what + " pavadinimas \"" + name32 + "\" per ilgas ( >= 32)"};
    };
    std::vector<RefusalCase> cases = {
        tooLong(1, "automobilio"),
        tooLong(2, "automobilio modelio"),
        tooLong(3, "rato modelio"),
        tooLong(4, "teksturos"),
        tooLong(5, "seselio teksturos"),
        {"EmptyModelLine", 2, "", false, "tuscia arba truksta 2 eilutes", ""},
        {"FileEndsAfterNames", 5, "shadow.tga", true, "6 eiluteje nera skaiciaus", ""},
        {"FileEndsAfterLine7", 7, "150", true, "8 eiluteje nera skaiciaus", ""},
        {"WordInsteadOfTime", 8, "greitai", false, "8 eiluteje nera skaiciaus", ""},
        {"WordInsteadOfGearCount", 11, "penkios", false, "11 eiluteje nera skaiciaus", ""},
        {"GearCountOverflowingNumber", 11, "99999999999", false, "11 eiluteje nera skaiciaus", ""},
        {"SevenGears", 11, "7 pavaros", false, "netinkamas pavaru skaicius 7 (galima nuo 1 iki 6)", ""},
        {"NoGears", 11, "0 pavaru", false, "netinkamas pavaru skaicius 0 (galima nuo 1 iki 6)", ""},
        {"NegativeGears", 11, "-1 pavaru", false, "netinkamas pavaru skaicius -1 (galima nuo 1 iki 6)", ""},
        {"TooFewSpeeds", 12, "20 50 90", true, "truksta pavaru greiciu (perskaityta 3 is 6)", ""},
        {"ZeroTime", 8, "0 s", false, "8 eilutes reiksme turi buti ne mazesne uz 0.5", ""},
        // Above zero, yet it made the acceleration infinite.
        {"TinyTime", 8, "1e-38 s", false, "8 eilutes reiksme turi buti ne mazesne uz 0.5", ""},
        {"NegativeMass", 6, "-1200 kg", false, "6 eilutes reiksme turi buti ne mazesne uz 1", ""},
        {"ZeroRevs", 10, "0 apsukos", false, "10 eilutes reiksme turi buti ne mazesne uz 0.5", ""},
        {"TinyRevs", 10, "1e-30 apsukos", false, "10 eilutes reiksme turi buti ne mazesne uz 0.5", ""},
        {"ZeroGearSpeed", 12, "20 0 90", false, "pavaros 1 greitis turi buti ne mazesnis uz 1 km/h", ""},
        {"TinyGearSpeed", 12, "20 1e-37 90", false, "pavaros 1 greitis turi buti ne mazesnis uz 1 km/h", ""},
    };
    const char* names[] = {"NameTooLong", "BodyNameTooLong", "WheelNameTooLong", "TextureNameTooLong",
                           "ShadowNameTooLong"};
    // The helper cannot take a test name, so the first five cases are named here, in the order
    // they were built.
    for (int i = 0; i < 5; ++i) cases[i].name = names[i];
    return cases;
}

class CarDescRefusalTest : public CarDescTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CarDescRefusalTest, RefusesWithItsBoxAndFreesTheSlot) {
    const RefusalCase& c = GetParam();
    Lines lines = GoodLines("Bad");
    lines[c.line - 1] = c.replacement;
    // Cutting the lines after the replaced one simulates a file that ends early, and the refusal
    // then names the first line that is missing.
    if (c.cutAfterLine) lines.resize(c.line);
    const std::string path = Write(Join(lines), "bad.txt");
    list.LoadFile(path.c_str());
    EXPECT_EQ(list.count, 0);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].caption, "Klaida");
    const std::string expected =
        c.reason.empty() ? c.nameBox : "Klaida skaitant automobilio aprasyma '" + path + "': " + c.reason;
    EXPECT_EQ(recorder.boxes()[0].text, expected);

    // A good file loading into slot 0 with no new box shows that the refused load left count
    // unchanged and nothing behind that could break the next load.
    list.LoadFile(Write(Join(GoodLines("Good")), "good.txt").c_str());
    ASSERT_EQ(list.count, 1);
    EXPECT_STREQ(list.descs[0].name, "Good");
    EXPECT_EQ(list.descs[0].gearCount, 5);
    EXPECT_EQ(recorder.boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, CarDescRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CarDescTest, MissingFileIsRefused) {
    // The path is only built, never written, so opening it fails.
    const std::string path = folder.path + "absent.txt";
    list.LoadFile(path.c_str());
    EXPECT_EQ(list.count, 0);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "Klaida skaitant automobilio aprasyma '" + path + "': neatidarytas failas");
}

TEST_F(CarDescTest, NameOf31CharactersIsAccepted) {
    const std::string name31(31, 'n');
    list.LoadFile(Write(Join(GoodLines(name31))).c_str());
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.descs[0].name, name31);
}

TEST_F(CarDescTest, MissingModelsAndTexturesAreBoxedButCounted) {
    Lines lines = GoodLines();
    lines[1] = "nobody.3DO";
    lines[3] = "none.tga";
    lines[4] = "BODY.3do"; // names are compared exactly
    list.LoadFile(Write(Join(lines)).c_str());
    // Missing models and textures do not refuse the file: the lookups give 0, the description
    // still counts, and a box is raised for each miss.
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.descs[0].bodyModel, 0);
    EXPECT_EQ(list.descs[0].wheelModel, 2);
    EXPECT_EQ(list.descs[0].texture, 0u);
    EXPECT_EQ(list.descs[0].shadowTexture, 0u);
    // The order of the boxes shows the shadow texture is looked up first, then the body model,
    // then the main texture.
    ASSERT_EQ(recorder.boxes().size(), 3u);
    EXPECT_EQ(recorder.boxes()[0].text, "Nerasta tekstura \"BODY.3do\""); // line 5, looked up at once
    EXPECT_EQ(recorder.boxes()[1].text, "Nerastas objektas 'nobody.3DO'");
    EXPECT_EQ(recorder.boxes()[1].caption, "Ispejimas");
    EXPECT_EQ(recorder.boxes()[2].text, "Nerasta tekstura \"none.tga\"");
}

TEST_F(CarDescTest, LoadingStopsAt128) {
    // A folder lists at most 127 files, so two descriptions are loaded beforehand.
    list.LoadFile(Write(Join(GoodLines("Early1")), "early1.desc").c_str());
    list.LoadFile(Write(Join(GoodLines("Early2")), "early2.desc").c_str());
    // 2 + 127 = 129 candidates against 128 slots, so loading the folder must stop with exactly one
    // limit box.
    for (int i = 0; i < 127; ++i)
        Write(Join(GoodLines("Car" + std::to_string(i))), "car" + std::to_string(i) + ".txt");
    list.LoadFolder(folder.path.c_str());
    EXPECT_EQ(list.count, 128);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "Pasiektas automobiliu limitas (128)");
    list.LoadFile(Write(Join(GoodLines("Late")), "late.desc").c_str()); // never past the last slot
    EXPECT_EQ(list.count, 128);
    EXPECT_EQ(recorder.boxes().size(), 2u);
    // Slot 127 keeps what the folder load put there.
    EXPECT_NE(std::string(list.descs[127].name), "Late");
}

TEST_F(CarDescTest, FolderWithoutDescriptions) {
    // A file without a description extension is skipped, so the folder counts as having no
    // descriptions.
    Write("not a description", "readme.md");
    list.LoadFolder(folder.path.c_str());
    EXPECT_EQ(list.count, 0);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].text, "Nerasta automobiliu aprasymu aplanke '" + folder.path + "'");
}

TEST_F(CarDescTest, FolderOfOnlyPlayerCarsIsReportedOnceAndDrawsNoTraffic) {
    Write(Join(GoodLines("BMW_M3")), "a.txt");
    // The upper-case extension is loaded too, so the extension check ignores case.
    Write(Join(GoodLines("BMW_M3")), "b.TXT");
    list.LoadFolder(folder.path.c_str());
    EXPECT_EQ(list.count, 2);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    // Every description carries the player car's name, so one box is raised at load time.
    // RandomTrafficDesc then returns null without raising another.
    EXPECT_EQ(recorder.boxes()[0].text, "Nerasta automobiliu aprasymu eismui (kitu nei \"BMW_M3\")");
    EXPECT_EQ(list.RandomTrafficDesc(), nullptr);
    EXPECT_EQ(recorder.boxes().size(), 1u);
}

TEST_F(CarDescTest, FindTakesTheFirstOfEqualNames) {
    list.LoadFile(Write(Join(GoodLines("BMW_M3")), "first.txt").c_str());
    Lines second = GoodLines("BMW_M3");
    // The second file differs only in mass, so a lookup that returned the second entry would be
    // told apart.
    second[5] = "900 kg";
    list.LoadFile(Write(Join(second), "second.txt").c_str());
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.Find("BMW_M3"), &list.descs[0]);
    EXPECT_EQ(list.FindIndex("BMW_M3"), 0);
    EXPECT_TRUE(recorder.boxes().empty());
}

TEST_F(CarDescTest, MissesAreBoxed) {
    KCarDescList empty;
    // With no descriptions, Find returns null after its box.
    EXPECT_EQ(empty.Find("BMW_M3"), nullptr); // no description to fall back on
    list.LoadFile(Write(Join(GoodLines("Golf"))).c_str());
    list.LoadFile(Write(Join(GoodLines("Audi")), "audi.txt").c_str());
    // Name matching is case-sensitive, so this misses; on a non-empty list a miss falls back to
    // the first description and raises a box.
    EXPECT_EQ(list.Find("golf"), &list.descs[0]);
    EXPECT_EQ(list.FindIndex("Audi"), 1);
    // A miss in FindIndex falls back to index 0, the same slot as a real first entry, and is told
    // apart only by its box.
    EXPECT_EQ(list.FindIndex("Volvo"), 0);
    ASSERT_EQ(recorder.boxes().size(), 3u);
    EXPECT_EQ(recorder.boxes()[0].text, "Nerastas automobilio \"BMW_M3\" aprasymas");
    EXPECT_EQ(recorder.boxes()[1].text, "Nerastas automobilio \"golf\" aprasymas");
    EXPECT_EQ(recorder.boxes()[2].text, "Nerastas automobilio \"Volvo\" aprasymas");
}

// Only names are written and count is reset; the other fields keep whatever the list held.
void SetNames(KCarDescList& list, const std::vector<const char*>& names) {
    list.count = 0;
    for (const char* name : names) std::strcpy(list.descs[list.count++].name, name);
}

TEST(RandomTrafficDescTest, NeverDrawsThePlayerCar) {
    KCarDescList list;
    // Only exact copies of the player car name are excluded: a longer name and a different case
    // are still candidates.
    SetNames(list, {"BMW_M3", "BMW_M3x", "BMW_M3", "bmw_m3"});
    // A fixed seed makes the 400 draws the same on every run, enough to reach both candidates.
    GameSrand(12345);
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i) {
        KCarDesc* desc = list.RandomTrafficDesc();
        ASSERT_NE(desc, nullptr);
        ASSERT_GE(desc, &list.descs[0]);
        ASSERT_LT(desc, &list.descs[list.count]);
        drawn.insert(desc->name);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"BMW_M3x", "bmw_m3"}));
}

TEST(RandomTrafficDescTest, WithoutCandidatesReturnsNull) {
    KCarDescList list;
    EXPECT_EQ(list.RandomTrafficDesc(), nullptr); // no description at all
    SetNames(list, {"BMW_M3", "BMW_M3"});
    // A list that holds only player-car names has no candidate either, and the draw returns null.
    EXPECT_EQ(list.RandomTrafficDesc(), nullptr);
}

} // namespace
