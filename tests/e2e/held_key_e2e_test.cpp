// A key held down acts once in the real game, however often the keyboard repeats it:
// Enter held for two seconds on the main menu's about item opens the about page and
// leaves it open (the repeats must not take it back to the menu and in again).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/ChildProcess.h"
#include "support/GameScreen.h"
#include "support/LauncherWrittenSettings.h"
#include "support/ProgramFolder.h"
#include "support/X11Client.h"

namespace {

bool SameScreen(const Shot& a, const Shot& b) { return ChangedShare(a.rgb, b.rgb) < 0.01; }

class HeldKeyE2eTest : public ::testing::Test {
protected:
    ProgramFolder folder{"Felmora"};
    X11Client x11;

    void SetUp() override {
        ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)";
        folder.Write("nustatymai.cfg", LauncherWrittenSettings(GameOptions()));
    }
};

TEST_F(HeldKeyE2eTest, EnterHeldOnTheAboutItemShowsTheAboutPageOnce) {
    ChildProcess game(folder.Path() + "Felmora", folder.Path());
    const Window window = WaitForFocusedGameWindow(x11, game);
    ASSERT_NE(window, 0u);
    GameScreen screen(x11, window);

    // The about page as a tap opens it, and back to the menu with the about item chosen.
    Shot menu, about, now;
    ASSERT_TRUE(screen.WaitForSettled(menu));
    ASSERT_TRUE(screen.Tap("Down"));
    ASSERT_TRUE(screen.Tap("Return", 0.1));
    ASSERT_TRUE(screen.WaitForSettled(about));
    ASSERT_TRUE(screen.Tap("Escape", 0.1));
    ASSERT_TRUE(screen.WaitForSettled(menu));
    ASSERT_FALSE(SameScreen(menu, about));

    // Held for two seconds by the clock (the holding time is what is tested), with every
    // picture meanwhile looked at: once the about page shows, it must stay.
    bool shown = false, leftAgain = false;
    {
        const AutoRepeatSetting repeat(x11, true); // as a player's keyboard has it
        ASSERT_EQ(std::system("xdotool keydown Return"), 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            const Shot shot = screen.Next();
            if (shot.Empty()) break;
            if (SameScreen(shot, about))
                shown = true;
            else if (shown)
                leftAgain = true;
        }
        ASSERT_EQ(std::system("xdotool keyup Return"), 0);
    }
    ASSERT_TRUE(screen.WaitForSettled(now));
    EXPECT_TRUE(SameScreen(now, about)) << "the about page is not shown after the key went up";
    EXPECT_FALSE(leftAgain) << "the about page went back to the menu while the key was held";
    EXPECT_FALSE(game.HasExited());
}

} // namespace
