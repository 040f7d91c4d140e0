/*
 * Checks the sound system in two cases: sound switched off by the garsIj flag, and an audio device
 * that cannot be opened. With garsIj false, Init only prints its note, stays uninitialised and
 * makes no boxes, and a source skips creation but still keeps its playing flag. The second test
 * reruns itself in its own process with OpenAL Soft pointed at a driver that does not exist, so
 * Init fails with one box. Loading a folder then adds two boxes per file, and later lookups and
 * Shutdown add none.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engine/GameValues.h"
#include "engine/Music.h"
#include "engine/SoundSource.h"
#include "engine/SoundSystem.h"
#include "support/BoxRecorder.h"
#include "support/OwnProcess.h"
#include "support/TempFolder.h"
#include "support/WavFixtures.h"

namespace {

// Placement new rebuilds the global soundSystem and music in place, without running their
// destructors, so each test starts from freshly constructed objects whatever an earlier test left
// in them.
void ResetSound() {
    new (&soundSystem) KSoundSystem();
    new (&music) KMusic();
}

TEST(SoundOffTest, NothingOpensAndSourcesOnlyKeepTheirFlag) {
    BoxRecorder boxes;
    ResetSound();
    garsIj = false;
    testing::internal::CaptureStdout();
    soundSystem.Init();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " (garsas isjungtas)");
    EXPECT_FALSE(soundSystem.initialized);
    EXPECT_EQ(soundSystem.Find("uzveda.wav"), 0u);

    const float point[3] = {1, 2, 3};
    KSoundSource source;
    source.Create(1, point, false);
    EXPECT_FALSE(source.created);
    source.Play();
    EXPECT_TRUE(source.playing);
    source.Update();
    EXPECT_TRUE(source.playing);
    source.Destroy();
    EXPECT_TRUE(boxes.boxes().empty());
}

// The default backend here, forced on any machine by naming a driver that does not exist.
TEST(NoSoundDeviceTest, InitBoxThenTwoBoxesPerFileAndSilentLookups) {
    // The parent run only checks the child's exit code; the body below runs only inside the child,
    // where the environment variable is already set.
    if (!RunningInOwnProcess()) {
        EXPECT_EQ(RunCurrentTestInOwnProcess({{"ALSOFT_DRIVERS", "no-such-driver"}}), 0);
        return;
    }
    BoxRecorder boxes;
    ResetSound();
    garsIj = true;
    TempFolder folder;
    folder.Write("a.wav", MonoWav(100));
    folder.Write("b.wav", MonoWav(100));

    soundSystem.Init();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida inicializuojant garso irengini");
    EXPECT_TRUE(garsIj);

    soundSystem.LoadFolder(folder.path.c_str());
    ASSERT_EQ(boxes.boxes().size(), 5u);
    for (int i = 0; i < 2; ++i) {
        // Boxes alternate per file: index 1 and 3 hold the buffer error, index 2 and 4 the load
        // error.
        EXPECT_EQ(boxes.boxes()[1 + 2 * i].text, "Klaida alGenBuffers: 40964");
        const std::string& text = boxes.boxes()[2 + 2 * i].text;
        EXPECT_EQ(text.find("Klaida uzkraunant garsa '" + folder.path), 0u) << text;
        // 19 is the length of the expected tail: ".wav'" (5) plus ": " (2) plus "alBufferData"
        // (12).
        EXPECT_EQ(text.substr(text.size() - 19), ".wav': alBufferData") << text;
    }
    // Files are counted even though both loads failed, yet Find still returns 0 for them, as it
    // does for a name never loaded.
    EXPECT_EQ(soundSystem.count, 2);
    EXPECT_EQ(soundSystem.Find("a.wav"), 0u);
    EXPECT_EQ(soundSystem.Find("missing.wav"), 0u);
    EXPECT_EQ(boxes.boxes().size(), 5u);

    const float point[3] = {0, 0, 1};
    KSoundSource source;
    source.Create(0, point, true);
    EXPECT_FALSE(source.created);
    soundSystem.Shutdown();
    EXPECT_EQ(boxes.boxes().size(), 5u);
}

} // namespace
