// Loading the generated data set as start-up does, in-process: the console trace for
// each way of starting, and what the steps leave behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/SoundSystem.h"
#include "game/app/Game.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "support/TempFolder.h"

namespace {

// The data set root, ending in a separator; each test's gameDir starts from it and LoadAndRelease
// copies whatever gameDir holds into settings.gameDir.
const std::string dataSetDir = std::string(FELMORA_OUTPUT_DIR) + "/";

// Each test runs SetUp, optionally changes gameDir or the sound and quality flags, then calls
// LoadAndRelease and checks the returned trace, the recorded boxes and the globals that Destroy
// leaves behind.
class StartupTraceTest : public ::testing::Test {
protected:
    // Collects every message box raised while the test runs; tests expect it empty unless they
    // provoke an error.
    BoxRecorder boxes;
    // A test may point this at a temporary folder before LoadAndRelease; it must end in a
    // separator, since "duomenys" is appended to it directly.
    std::string gameDir = dataSetDir;

    void SetUp() override {
        // Clears what an earlier test or load left in the globals, such as the quit flag and the
        // map, so each test starts as a fresh process would.
        ResetGameGlobals();
        kitiNust = true;
    }

    // Init and Destroy as start-up and shutdown run them; returns the console trace.
    std::string LoadAndRelease() {
        ApplyQualityPresets();
        // A heap copy that includes the terminating null, hence size() + 1 bytes copied.
        settings.gameDir = new char[gameDir.size() + 1];
        std::copy(gameDir.c_str(), gameDir.c_str() + gameDir.size() + 1, settings.gameDir);
        // Capture starts before the window is made, so its output is part of the trace; every
        // return path must end the capture, which is why the failure branch still calls
        // GetCapturedStdout.
        testing::internal::CaptureStdout();
        if (!CreateGLWindow()) {
            testing::internal::GetCapturedStdout();
            ADD_FAILURE() << "no window";
            return "";
        }
        game.Init();
        // Read between Init and Destroy, because after Destroy the sound and map are released and
        // ExpectTownFreed expects a road count of zero.
        loadedSound = soundSystem.Find("uzveda.wav");
        loadedRoads = gameMap.roadCount;
        game.Destroy();
        return testing::internal::GetCapturedStdout();
    }

    // Zero when Find found no "uzveda.wav", which is what the sound-off test expects.
    unsigned loadedSound = 0;
    uint32_t loadedRoads = 0;
};

// What the shutdown's map step leaves: no counts, no arrays, no outlines, no lists (the
// map's Free, which deletes the lists, is what empties them).
void ExpectTownFreed() {
    EXPECT_EQ(gameMap.roadCount, 0u);
    EXPECT_EQ(gameMap.intersectionCount, 0u);
    EXPECT_EQ(gameMap.triangleCount, 0u);
    EXPECT_EQ(gameMap.roads, nullptr);
    EXPECT_EQ(gameMap.roadLines, nullptr);
    EXPECT_EQ(gameMap.intersectionBusy, nullptr);
    EXPECT_EQ(gameMap.objects, nullptr);
    EXPECT_EQ(gameMap.parkedCars, nullptr);
    EXPECT_EQ(gameMap.triangles, nullptr);
    EXPECT_EQ(gameMap.vertices, nullptr);
    EXPECT_EQ(gameMap.objectEdges[0], nullptr);
    // ASSERT stops at the first cell whose list is still held, rather than reporting every cell.
    for (int c = 0; c < KMapMesh::cellCount; ++c) ASSERT_EQ(gameMap.cellLists[c], 0u) << "cell " << c;
}

// Returns npos when the piece is absent; the tests compare these positions to check the order of
// the trace lines.
size_t Find(const std::string& trace, const std::string& piece) { return trace.find(piece); }

TEST_F(StartupTraceTest, SoundOffLoadsEverythingElseQuietly) {
    const std::string trace = LoadAndRelease();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    EXPECT_EQ(Find(trace, "garsai"), std::string::npos);
    EXPECT_EQ(Find(trace, "muzika"), std::string::npos);
    // Each check includes the newline before two adjacent lines, so both steps must have ended
    // with OK and appeared one directly after the other.
    EXPECT_NE(Find(trace, "\nUzkraunamas tekstas... OK\nUzkraunamos teksturos... OK"), std::string::npos) << trace;
    EXPECT_NE(Find(trace, "\nUzkraunamas zemelapis... OK\nUzkraunami GUI objektai... OK"), std::string::npos);
    // The blank line before "Naikinamas zaidimas" separates the last loading step from the
    // shutdown output.
    EXPECT_NE(Find(trace, "\nKuriami AI automobiliai... OK\n\nNaikinamas zaidimas"), std::string::npos);
    EXPECT_EQ(loadedSound, 0u);
    EXPECT_FALSE(settings.quit);
    EXPECT_TRUE(settings.keyboardOn);
    EXPECT_NE(envMapTexture, 0u);
    EXPECT_GT(loadedRoads, 4u);
    ExpectTownFreed();
}

TEST_F(StartupTraceTest, SoundOnOpensTheDeviceAndTheMusic) {
    garsIj = true;
    const std::string trace = LoadAndRelease();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
    // Text comes before sounds, sounds before music and music before textures; the comparisons
    // below check that order.
    const size_t sounds = Find(trace, "\nUzkraunami garsai...");
    const size_t music = Find(trace, "\nUzkraunama muzika...");
    const size_t textures = Find(trace, "\nUzkraunamos teksturos...");
    ASSERT_NE(sounds, std::string::npos) << trace;
    ASSERT_NE(music, std::string::npos);
    EXPECT_LT(Find(trace, "\nUzkraunamas tekstas... OK"), sounds);
    EXPECT_LT(sounds, music);
    EXPECT_LT(music, textures);
    EXPECT_NE(loadedSound, 0u);
}

TEST_F(StartupTraceTest, AMissingMapEndsTheGameAfterLoadingWithoutItsOk) {
    TempFolder folder;
    // A copy of the data set without the MAP entry: every other entry of duomenys is linked into
    // the temporary folder, so only the map is missing.
    std::filesystem::create_directory(folder.path + "duomenys");
    for (const auto& entry : std::filesystem::directory_iterator(dataSetDir + "duomenys"))
        if (entry.path().filename() != "MAP")
            std::filesystem::create_directory_symlink(entry.path(), folder.path + "duomenys/" +
                                                                        entry.path().filename().string());
    gameDir = folder.path;
    const std::string trace = LoadAndRelease();
    // The map line is followed directly by the GUI step, with no " OK", yet loading continues
    // afterwards and quit is set.
    EXPECT_NE(Find(trace, "\nUzkraunamas zemelapis...\nUzkraunami GUI objektai... OK"), std::string::npos) << trace;
    EXPECT_TRUE(settings.quit);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("Alytus.MAP"), std::string::npos) << boxes.boxes()[0].text;
    // The map step's indented texture sub-step still reports OK, so the missing map is noticed
    // only after it.
    EXPECT_NE(Find(trace, "\n  Teksturos... OK"), std::string::npos);
}

TEST_F(StartupTraceTest, LowerQualityFetchesNoMultitextureEntryPoints) {
    kitiNust = false;
    LoadAndRelease();
    EXPECT_EQ(activeTextureFn, nullptr);
    EXPECT_EQ(multiTexCoordFn, nullptr);
    EXPECT_TRUE(boxes.boxes().empty());

    // A second load after a reset, with kitiNust on, shows that the entry points are fetched in
    // the same process, so the nulls above come from the setting and not from a broken context.
    ResetGameGlobals();
    kitiNust = true;
    LoadAndRelease();
    EXPECT_NE(activeTextureFn, nullptr);
    EXPECT_NE(multiTexCoordFn, nullptr);
    EXPECT_TRUE(multiTexture);
}

} // namespace
