// The whole game played by seeded random keys through every screen in the real game
// loop, with sound on OpenAL's null device and the 64 traffic cars, one frame in
// FELMORA_SOAK_DRAW_EVERY drawn: every frame watched against what must always hold,
// and at the end out through the end logo and the game's own shutdown. Here it runs
// for FELMORA_SOAK_MINUTES simulated minutes (three when unset); scripts/soak.sh runs
// it for half an hour in a build with the address, undefined-behaviour and leak
// sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/RandomPlayer.h"
#include "support/ScriptedDriver.h"
#include "support/SoakWatch.h"

namespace {

double Setting(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atof(value) : fallback;
}

// Time to get from any screen to the end logo once the play is told to finish.
const double finishingSeconds = 120;

TEST(SoakTest, RandomPlayThroughEveryStateHoldsItsInvariants) {
    const double minutes = Setting("FELMORA_SOAK_MINUTES", 3);
    const long drawEvery = std::max(1L, static_cast<long>(Setting("FELMORA_SOAK_DRAW_EVERY", 8)));
    const unsigned seed = static_cast<unsigned>(Setting("FELMORA_SOAK_SEED", 14));
    BoxRecorder boxes;
    SoakWatch watch;
    {
        ScriptedDriver driver;
        ASSERT_TRUE(driver.Start(true));
        GameSrand(seed);
        RandomPlayer player(driver, seed);
        const double end = minutes * 60;
        double now = 0;
        while (!settings.quit && now < end + finishingSeconds && watch.faults.size() < 20) {
            if (now >= end) player.Finish();
            player.Play(now);
            watch.BeforeFrame(driver.Step());
            const bool draw = watch.counts.frames % drawEvery == 0;
            const auto started = std::chrono::steady_clock::now();
            if (draw) driver.Run(1);
            else driver.Simulate(1);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            now += driver.Step();
            watch.AfterFrame(draw, took, boxes.boxes().size());
        }
        EXPECT_TRUE(settings.quit) << "the play did not get out through the end logo";
        EXPECT_EQ(gameState, STATE_QUIT);
        std::printf("soak of %.0f simulated minutes, seed %u, one frame in %ld drawn:\n%s", minutes, seed, drawEvery,
                    watch.Report().c_str());
        std::printf("  the player: %ld stray keys, %ld focus losses, %ld drives to the zone\n",
                    player.counts.strayKeys, player.counts.focusLosses, player.counts.zoneDrives);
    } // the driver's end is the game's shutdown
    EXPECT_TRUE(watch.faults.empty()) << watch.Report();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].caption << ": " << boxes.boxes()[0].text;
    // Every screen was reached, and the play drove and hit things.
    const SoakWatch::Counts& c = watch.counts;
    for (int screen : {int{STATE_MAIN_MENU}, int{STATE_MISSION_SELECT}, int{STATE_DRIVING}, int{STATE_ABOUT}, int{STATE_END_LOGO},
                       RandomPlayer::pauseScreen})
        EXPECT_GT(c.entries[screen], 0) << "screen " << screen;
    EXPECT_GT(c.detailsOpened, 0);
    EXPECT_GT(c.drives[0], 0);
    EXPECT_GT(c.drives[1], 0) << "the second mission was never driven";
    EXPECT_GT(c.wins, 0);
    EXPECT_GT(c.resumes, 0);
    EXPECT_GT(c.leaves, 0);
    EXPECT_GT(c.helpFrames[STATE_MAIN_MENU] + c.helpFrames[STATE_DRIVING] + c.helpFrames[RandomPlayer::pauseScreen], 0);
    EXPECT_GT(c.mapFrames, 0);
    EXPECT_GT(c.sceneryHits + c.trafficHits, 0);
    EXPECT_GT(c.distance, 500.0);
}

} // namespace
