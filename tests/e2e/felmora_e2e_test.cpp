// The real game from the build output under the test's X server: it starts, draws its
// screens and ends cleanly when asked, with its whole console trace and no box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/SettingsFileAside.h"
#include "support/X11Client.h"

namespace {

const char gameTitle[] = "Korvat 3";

// Each piece in turn, every one after the one before.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    size_t at = 0;
    for (const std::string& piece : pieces) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing \"" << piece << "\" after offset " << at << " in:\n" << text;
        at = found + piece.size();
    }
}

const std::vector<std::string> loadingTrace = {
    "Nustatymu failas nerastas, naudojami standartiniai nustatymai",
    "\nUzkraunamas tekstas...", " OK", "\nUzkraunamos teksturos...", " OK", "\nUzkraunamai particlai...", " OK",
    "\nUzkraunami objektai...", " OK", "\nUzkraunami automobiliu duomenys...", " OK",
    "\nUzkraunamas zemelapis...", " OK", "\nUzkraunami GUI objektai...", " OK", "\nSukuriamos misijos...", " OK",
    "\nKuriami AI automobiliai...", " OK", "\n\nPaleidziamas zaidimas...",
};

const std::vector<std::string> shutdownTrace = {
    "\n\nNaikinamas zaidimas", "\n  GUI... OK", "\n  AI automobiliai... OK", "\n  Zemelapis... OK",
    "\n  Automobiliu duomenys... OK", "\n  Zaidejas... OK", "\n  Objektai... OK", "\n  Muzika... OK",
    "\n  Garsai... OK", "\n  Particlai... OK", "\n  Tekstas... OK", "\n  Teksturos... OK",
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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
        const std::string out = game.Stdout();
        ExpectInOrder(out, loadingTrace);
        ExpectInOrder(out, shutdownTrace);
        EXPECT_TRUE(EndsWith(out, "\n  Teksturos... OK\nOK")) << out;
        EXPECT_EQ(game.Stderr(), "") << "a box was shown";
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
