// The real settings launcher from the build output under the test's X server, driven
// with the keyboard: it relabels itself, saves what was chosen and starts the real
// game with it, which opens a window of the chosen size and ends cleanly. Both run
// from a folder of the test's own, where the launcher saves and the game reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ConsoleTrace.h"
#include "support/GameScreen.h"
#include "support/ProgramFolder.h"
#include "support/X11Client.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// Keys to the focused window, typed as a person types them; the dialog takes them in
// order, however slowly it runs.
int Keys(const std::string& keys) {
    return std::system(("xdotool key --delay 120 " + keys).c_str());
}

class LauncherE2eTest : public ::testing::Test {
protected:
    ProgramFolder folder{"FelmoraSettings", "Felmora"};
    const std::string settingsPath = folder.Path() + "nustatymai.cfg";
    std::string pictures = std::string(FELMORA_OUTPUT_DIR) + "/../launcher_pictures/";
    X11Client x11;

    void SetUp() override {
        ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)";
        mkdir(pictures.c_str(), 0755);
        // The locale says nothing of Lithuanian or Latvian: the launcher starts in English.
        setenv("LC_ALL", "C", 1);
    }

    Window WaitForWindow(const std::string& title, long pid) {
        Window window = 0;
        ChildProcess::WaitUntil(60, [&] {
            return (window = pid < 0 ? x11.FindWindowOfAnyProcess(title) : x11.FindWindow(title, pid)) != 0;
        });
        return window;
    }

    // The buttons' row, whose words change with the language.
    std::vector<long> Buttons(Window dialog) { return x11.Pixels(dialog, 0, 340, 383, 30); }

    // Waits until the dialog's picture is drawn (many colours) and the same in two looks
    // in a row (GTK animates the ticks of the check boxes once set).
    void WaitForStillPicture(Window dialog) {
        int width = 0, height = 0;
        std::vector<long> last, now;
        x11.Size(dialog, width, height);
        ChildProcess::WaitUntil(60, [&] {
            now = x11.Pixels(dialog, 0, 0, width, height);
            const bool still = now == last && std::set<long>(now.begin(), now.end()).size() > 8;
            last = now;
            return still;
        });
    }

    void Screenshot(Window window, const std::string& name) {
        std::system(("xwd -silent -id " + std::to_string(window) + " | /usr/bin/convert xwd:- '" + pictures + name +
                     ".png'")
                        .c_str());
    }
};

TEST_F(LauncherE2eTest, ChosenSettingsAreSavedAndTheGameStartsWithThem) {
    ASSERT_TRUE(x11.AddDisplayMode(800, 600));
    ChildProcess launcher(folder.Path() + "FelmoraSettings", folder.Path());
    ASSERT_TRUE(launcher.Started());
    const Window dialog = WaitForWindow("Settings", launcher.Pid());
    ASSERT_NE(dialog, 0u) << launcher.Stderr();
    int width = 0, height = 0;
    ASSERT_TRUE(x11.Size(dialog, width, height));
    EXPECT_EQ(width, 383);
    EXPECT_EQ(height, 426);
    ASSERT_TRUE(FocusWindow(dialog));
    WaitForStillPicture(dialog);
    Screenshot(dialog, "settings_en");
    const std::vector<long> englishButtons = Buttons(dialog);
    ASSERT_GT(std::set<long>(englishButtons.begin(), englishButtons.end()).size(), 8u) << "the dialog is not drawn";

    // The focus starts on the display list. The last (smallest) mode, windowed, no
    // sound, the first language.
    ASSERT_EQ(Keys("Tab End Tab Tab space Tab Tab Tab Tab Tab Tab space Tab Home"), 0);
    ASSERT_TRUE(ChildProcess::WaitUntil(60, [&] { return x11.Title(dialog) == "Nustatymai"; })) << x11.Title(dialog);
    ASSERT_TRUE(ChildProcess::WaitUntil(60, [&] { return Buttons(dialog) != englishButtons; }))
        << "the buttons were not relabelled";
    WaitForStillPicture(dialog);
    Screenshot(dialog, "settings_lt");

    ASSERT_EQ(Keys("Tab Return"), 0);
    ASSERT_TRUE(launcher.WaitForExit(60)) << "the launcher did not end";
    EXPECT_EQ(launcher.ExitCode(), 0) << launcher.Stderr();
    const std::string saved = ReadFile(settingsPath);
    EXPECT_NE(saved.find("\r\n800          X\r\n600          Y\r\n60           FPS\r\n32           BPP\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\r\n0            Full Screen\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\n0            Ijungtas garsas\r\nLT           Kalba\r\n"), std::string::npos) << saved;

    // The game, started by the launcher, writes to the launcher's standard output.
    const Window game = WaitForWindow(GameTitle(), -1);
    ASSERT_NE(game, 0u) << launcher.Stdout() << launcher.Stderr();
    const long gamePid = x11.PidOf(game);
    ASSERT_TRUE(x11.Size(game, width, height));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_TRUE(launcher.WaitForOutput("\n\nPaleidziamas zaidimas...", 120)) << launcher.Stdout();
    EXPECT_NE(launcher.Stdout().find("Uzkraunami nustatymai... OK"), std::string::npos) << launcher.Stdout();
    ASSERT_TRUE(FocusWindow(game));
    GameScreen screen(x11, game);
    for (const char* key : {"Down", "Down", "Return"}) ASSERT_TRUE(screen.Tap(key)) << key << " was not taken";
    ASSERT_TRUE(ChildProcess::WaitUntil(60, [&] { return ProcessEnded(gamePid); })) << "the game is still running";
    EXPECT_TRUE(EndsWith(launcher.Stdout(), "\nOK")) << launcher.Stdout();
    EXPECT_EQ(launcher.Stderr(), "") << "a box was shown";
}

TEST_F(LauncherE2eTest, TheCloseBoxEndsTheLauncherWithoutSavingOrPlaying) {
    ChildProcess launcher(folder.Path() + "FelmoraSettings", folder.Path());
    const Window dialog = WaitForWindow("Settings", launcher.Pid());
    ASSERT_NE(dialog, 0u) << launcher.Stderr();
    ASSERT_TRUE(FocusWindow(dialog));
    // Escape and Enter on the list do nothing either: the dialog is still there to take
    // the Tab after them (the focus moves on to the video mode list, which shows it).
    WaitForStillPicture(dialog);
    const auto modeList = [&] { return x11.Pixels(dialog, 0, 50, 383, 22); };
    const std::vector<long> before = modeList();
    ASSERT_EQ(Keys("Escape Return Tab"), 0);
    ASSERT_TRUE(ChildProcess::WaitUntil(60, [&] { return launcher.HasExited() || modeList() != before; }));
    EXPECT_FALSE(launcher.HasExited()) << "Escape or Enter ended the launcher";
    x11.RequestClose(dialog);
    ASSERT_TRUE(launcher.WaitForExit(60));
    EXPECT_EQ(launcher.ExitCode(), 0) << launcher.Stderr();
    EXPECT_FALSE(Exists(settingsPath));
    // A game it started would be running from the folder by now.
    EXPECT_TRUE(folder.RunningPrograms().empty()) << "the game was started";
}

TEST_F(LauncherE2eTest, CtrlCEndsTheLauncher) {
    ChildProcess launcher(folder.Path() + "FelmoraSettings", folder.Path());
    ASSERT_NE(WaitForWindow("Settings", launcher.Pid()), 0u) << launcher.Stderr();
    kill(static_cast<pid_t>(launcher.Pid()), SIGINT);
    EXPECT_TRUE(launcher.WaitForExit(60)) << "SIGINT was swallowed";
    EXPECT_FALSE(Exists(settingsPath));
}

} // namespace
