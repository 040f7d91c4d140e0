// The real game from the build output under the test's X server: it starts, draws its
// screens and ends cleanly when asked, with its whole console trace and no box.
#include <gtest/gtest.h>

#include <string>

#include "support/ChildProcess.h"
#include "support/ConsoleTrace.h"
#include "support/GameScreen.h"
#include "support/ProgramFolder.h"
#include "support/X11Client.h"

namespace {

class FelmoraE2eTest : public ::testing::Test {
protected:
    ProgramFolder folder{"Felmora"}; // with no settings file
    X11Client x11;

    void SetUp() override { ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)"; }

    void ExpectCleanShutdown(ChildProcess& game) {
        ASSERT_TRUE(game.WaitForExit(60)) << "still running after the request to end";
        EXPECT_EQ(game.ExitCode(), 0);
        ExpectCleanTrace(game.Stdout(), game.Stderr(), "Nustatymu failas nerastas, naudojami standartiniai nustatymai");
    }
};

TEST_F(FelmoraE2eTest, ClosingTheWindowEndsTheGameCleanly) {
    ChildProcess game(folder.Path() + "Felmora", folder.Path());
    const Window window = WaitForGameWindow(x11, game);
    ASSERT_NE(window, 0u);
    // Frames keep coming: the game is still up after them, drawing its menu.
    GameScreen screen(x11, window);
    Shot menu;
    ASSERT_TRUE(screen.WaitForSettled(menu)) << "the game shows no frames";
    EXPECT_FALSE(game.HasExited());
    EXPECT_NE(x11.PixelAt(window, 400, 300), 0x000000) << "the main menu is not drawn";
    x11.RequestClose(window);
    ExpectCleanShutdown(game);
}

TEST_F(FelmoraE2eTest, TheMenusEndItemEndsTheGameCleanly) {
    ChildProcess game(folder.Path() + "Felmora", folder.Path());
    const Window window = WaitForFocusedGameWindow(x11, game);
    ASSERT_NE(window, 0u);
    GameScreen screen(x11, window);
    for (const char* key : {"Down", "Down", "Return"}) ASSERT_TRUE(screen.Tap(key)) << key << " was not taken";
    ExpectCleanShutdown(game);
}

} // namespace
