// The real game under the test's X server, played from its menu by keys alone in each
// of its languages with the options left off, and once with every option on as a
// player who ticks every box in the launcher would play: main menu, mission selection,
// details, driving, pause, back to the menu, the about page, back, and the end. Every
// screen must show a picture of its own (not one colour, not the screen before), no
// box may appear, and the game must end with exit code 0. The screens' pictures go
// into the build output.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ChildProcess.h"
#include "support/ConsoleTrace.h"
#include "support/GameScreen.h"
#include "support/LauncherWrittenSettings.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPictures.h"
#include "support/X11Client.h"

namespace {

struct Walk {
    const char* name;
    GameOptions options;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

GameOptions OptionsOff(const char* language) {
    GameOptions options;
    options.language = language;
    return options;
}

class MenuWalkTest : public testing::TestWithParam<Walk> {
protected:
    void SetUp() override {
        ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)";
        // The game reads its settings beside its own executable.
        folder.Write("nustatymai.cfg", LauncherWrittenSettings(GetParam().options));
        pictures = ScreenPictureFolder(std::string("e2e_") + GetParam().name);
    }

    // Waits for the screen (the area of it) to settle, then checks the screen and saves
    // its picture.
    void Expect(const std::string& name, const Area& settlesIn = Area()) {
        SCOPED_TRACE(name);
        Shot shot;
        // The drive must settle before the mission's 60-second clock runs out and the
        // game leaves it; the other screens settle at once.
        const bool settled = screen->WaitForSettled(shot, settlesIn, 45);
        EXPECT_TRUE(WritePpm(pictures + name + ".ppm", shot.rgb, shot.width, shot.height));
        ASSERT_TRUE(settled) << "the screen did not settle";
        EXPECT_GT(DistinctColours(shot.rgb), 16u) << "one colour";
        if (!previous.Empty()) {
            EXPECT_GT(ChangedShare(previous.rgb, shot.rgb), 0.02) << "same as the screen before";
        }
        EXPECT_EQ(game->Stderr(), "") << "a box is showing";
        previous = shot;
    }

    ProgramFolder folder{"Felmora"};
    X11Client x11;
    ChildProcess* game = nullptr;
    std::unique_ptr<GameScreen> screen;
    std::string pictures;
    Shot previous;
};

TEST_P(MenuWalkTest, FromTheMenuToADriveAndBackToTheEndByKeys) {
    ChildProcess felmora(folder.Path() + "Felmora", folder.Path());
    game = &felmora;
    const Window window = WaitForFocusedGameWindow(x11, felmora);
    ASSERT_NE(window, 0u);
    screen = std::make_unique<GameScreen>(x11, window);

    ASSERT_NO_FATAL_FAILURE(Expect("1_main_menu"));
    // Each key is held until the game took it: more than `share` of the screen changed.
    // A new screen changes much of it (the mission's details change a quarter, and
    // their target mark pulses); a cursor move a little of a screen that stands still;
    // the traffic moves on the driving screen by itself, and the pause darkens it all.
    struct Step {
        const char* key;
        double share;
        const char* screenAfter; // nullptr: a cursor move
        Area settlesIn;          // where the screen after it comes to rest (empty: all of it)
    };
    const double newScreen = 0.1, cursorMove = 0.002, pause = 0.3;
    // The chase camera swings in behind the car for seconds; the sky, between the life
    // bar and the mission clock, stands still at once.
    const Area sky = {100, 0, 500, 60};
    const Step steps[] = {
        {"Return", newScreen, "2_mission_selection", {}},
        {"Return", newScreen, "3_mission_details", {}},
        {"Return", newScreen, "4_driving", sky},
        {"Escape", pause, "5_pause", {}},
        {"Down", cursorMove, nullptr, {}},
        {"Return", newScreen, "6_main_menu_again", {}},
        {"Down", cursorMove, nullptr, {}},
        {"Return", newScreen, "7_about", {}},
        {"Escape", newScreen, "8_main_menu_after_about", {}},
        {"Down", cursorMove, nullptr, {}},
        {"Return", newScreen, nullptr, {}}, // the end
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.key) + " for " + (step.screenAfter ? step.screenAfter : "the next item"));
        ASSERT_TRUE(screen->Tap(step.key, step.share)) << "the game did not take the key";
        if (step.screenAfter) {
            ASSERT_NO_FATAL_FAILURE(Expect(step.screenAfter, step.settlesIn));
        }
    }

    ASSERT_TRUE(felmora.WaitForExit(60)) << "still running after the end item";
    EXPECT_EQ(felmora.ExitCode(), 0);
    ExpectCleanTrace(felmora.Stdout(), felmora.Stderr(), "Uzkraunami nustatymai... OK");
    EXPECT_TRUE(ConvertPpmsToPng(pictures));
}

INSTANTIATE_TEST_SUITE_P(Walks, MenuWalkTest,
                         testing::Values(Walk{"LT", OptionsOff("LT")}, Walk{"LV", OptionsOff("LV")},
                                         Walk{"EN", OptionsOff("EN")}, Walk{"EveryOptionOn", EveryOptionOn("EN")}),
                         [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

} // namespace
