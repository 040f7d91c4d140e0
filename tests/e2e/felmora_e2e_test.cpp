// The real game from the build output under the test's X server: it starts, draws its
// screens and ends cleanly when asked, with its whole console trace and no box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/SettingsFileAside.h"
#include "support/ConsoleTrace.h"
#include "support/X11Client.h"

namespace {

const char gameTitle[] = "Korvat 3";

class FelmoraE2eTest : public ::testing::Test {
protected:
    std::string binDir = FELMORA_OUTPUT_DIR;
    SettingsFileAside noSettingsFile{binDir}; // one left by playing would change the trace
    X11Client x11;

    void SetUp() override { ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)"; }

    // Starts the game and waits for its window to show frames.
    Window StartGame(ChildProcess& game) {
        EXPECT_TRUE(game.Started());
        EXPECT_TRUE(game.WaitForOutput("\n\nPaleidziamas zaidimas...", 60)) << game.Stdout() << game.Stderr();
        Window window = 0;
        ChildProcess::WaitUntil(20, [&] { return (window = x11.FindWindow(gameTitle, game.Pid())) != 0; });
        EXPECT_NE(window, 0u) << "no window titled " << gameTitle;
        return window;
    }

    void ExpectCleanShutdown(ChildProcess& game) {
        ASSERT_TRUE(game.WaitForExit(30)) << "still running after the request to end";
        EXPECT_EQ(game.ExitCode(), 0);
        ExpectCleanTrace(game.Stdout(), game.Stderr(), "Nustatymu failas nerastas, naudojami standartiniai nustatymai");
    }
};

TEST_F(FelmoraE2eTest, ClosingTheWindowEndsTheGameCleanly) {
    ChildProcess game(binDir + "/Felmora", binDir);
    const Window window = StartGame(game);
    ASSERT_NE(window, 0u);
    // Frames keep running: the game is still up a moment later, drawing its menu.
    EXPECT_FALSE(ChildProcess::WaitUntil(1.0, [&] { return game.HasExited(); }));
    EXPECT_NE(x11.PixelAt(window, 400, 300), 0x000000) << "the main menu is not drawn";
    x11.RequestClose(window);
    ExpectCleanShutdown(game);
}

TEST_F(FelmoraE2eTest, TheMenusEndItemEndsTheGameCleanly) {
    ChildProcess game(binDir + "/Felmora", binDir);
    const Window window = StartGame(game);
    ASSERT_NE(window, 0u);
    const std::string id = std::to_string(window);
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + id + " && sleep 0.5 && "
                           "xdotool key --delay 150 Down Down Return")
                              .c_str()),
              0);
    ExpectCleanShutdown(game);
}

} // namespace
