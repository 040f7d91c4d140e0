// The real settings launcher from the build output under the test's X server, driven
// with the keyboard: it relabels itself, saves what was chosen and starts the real
// game with it, which opens a window of the chosen size and ends cleanly.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>

#include "support/ChildProcess.h"
#include "support/SettingsFileAside.h"
#include "support/X11Client.h"

namespace {

const char gameTitle[] = "Korvat 3";

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// Gone, or a zombie that nobody reaps (the game is not the test's child).
bool ProcessEnded(long pid) {
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    if (stat.empty()) return true;
    const size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] == 'Z';
}

// Keys to the focused window.
int Keys(const std::string& keys) {
    return std::system(("xdotool key --delay 120 " + keys).c_str());
}

class LauncherE2eTest : public ::testing::Test {
protected:
    std::string binDir = FELMORA_OUTPUT_DIR;
    // The launcher saves beside the game, and the game's own e2e tests want no file.
    SettingsFileAside settingsFile{binDir};
    const std::string& settingsPath = settingsFile.path;
    std::string pictures = binDir + "/../launcher_pictures/";
    X11Client x11;

    void SetUp() override {
        ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)";
        mkdir(pictures.c_str(), 0755);
        // The locale says nothing of Lithuanian or Latvian: the launcher starts in English.
        setenv("LC_ALL", "C", 1);
    }

    Window WaitForWindow(const std::string& title, long pid) {
        Window window = 0;
        ChildProcess::WaitUntil(20, [&] {
            return (window = pid < 0 ? x11.FindWindowOfAnyProcess(title) : x11.FindWindow(title, pid)) != 0;
        });
        return window;
    }

    void Screenshot(Window window, const std::string& name) {
        std::system(("xwd -silent -id " + std::to_string(window) + " | /usr/bin/convert xwd:- '" + pictures + name +
                     ".png'")
                        .c_str());
    }
};

TEST_F(LauncherE2eTest, ChosenSettingsAreSavedAndTheGameStartsWithThem) {
    ASSERT_TRUE(x11.AddDisplayMode(800, 600));
    ChildProcess launcher(binDir + "/FelmoraSettings", binDir);
    ASSERT_TRUE(launcher.Started());
    const Window dialog = WaitForWindow("Settings", launcher.Pid());
    ASSERT_NE(dialog, 0u) << launcher.Stderr();
    int width = 0, height = 0;
    ASSERT_TRUE(x11.Size(dialog, width, height));
    EXPECT_EQ(width, 383);
    EXPECT_EQ(height, 426);
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(dialog) + " && sleep 0.5").c_str()), 0);
    Screenshot(dialog, "settings_en");
    // The buttons' row, whose words change with the language.
    const std::vector<long> englishButtons = x11.Pixels(dialog, 0, 340, 383, 30);

    // The focus starts on the display list. The last (smallest) mode, windowed, no
    // sound, the first language.
    ASSERT_EQ(Keys("Tab End Tab Tab space Tab Tab Tab Tab Tab Tab space Tab Home"), 0);
    ASSERT_TRUE(ChildProcess::WaitUntil(5, [&] { return x11.Title(dialog) == "Nustatymai"; })) << x11.Title(dialog);
    std::system("sleep 0.3");
    Screenshot(dialog, "settings_lt");
    EXPECT_NE(x11.Pixels(dialog, 0, 340, 383, 30), englishButtons) << "the buttons were not relabelled";

    ASSERT_EQ(Keys("Tab Return"), 0);
    ASSERT_TRUE(launcher.WaitForExit(10)) << "the launcher did not end";
    EXPECT_EQ(launcher.ExitCode(), 0) << launcher.Stderr();
    const std::string saved = ReadFile(settingsPath);
    EXPECT_NE(saved.find("\r\n800          X\r\n600          Y\r\n60           FPS\r\n32           BPP\r\n"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\r\n0            Full Screen\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\n0            Ijungtas garsas\r\nLT           Kalba\r\n"), std::string::npos) << saved;

    // The game, started by the launcher, writes to the launcher's standard output.
    const Window game = WaitForWindow(gameTitle, -1);
    ASSERT_NE(game, 0u) << launcher.Stdout() << launcher.Stderr();
    const long gamePid = x11.PidOf(game);
    ASSERT_TRUE(x11.Size(game, width, height));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_TRUE(launcher.WaitForOutput("\n\nPaleidziamas zaidimas...", 60)) << launcher.Stdout();
    EXPECT_NE(launcher.Stdout().find("Uzkraunami nustatymai... OK"), std::string::npos) << launcher.Stdout();
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(game) +
                           " && sleep 0.5 && xdotool key --delay 150 Down Down Return")
                              .c_str()),
              0);
    const bool ended = ChildProcess::WaitUntil(30, [&] { return ProcessEnded(gamePid); });
    if (!ended && gamePid > 0) kill(static_cast<pid_t>(gamePid), SIGKILL);
    ASSERT_TRUE(ended) << "the game is still running";
    const std::string out = launcher.Stdout();
    EXPECT_EQ(out.substr(out.size() - 3), "\nOK") << out;
    EXPECT_EQ(launcher.Stderr(), "") << "a box was shown";
}

TEST_F(LauncherE2eTest, TheCloseBoxEndsTheLauncherWithoutSavingOrPlaying) {
    ChildProcess launcher(binDir + "/FelmoraSettings", binDir);
    const Window dialog = WaitForWindow("Settings", launcher.Pid());
    ASSERT_NE(dialog, 0u) << launcher.Stderr();
    // Escape and Enter on the list do nothing either.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(dialog)).c_str()), 0);
    ASSERT_EQ(Keys("Escape Return"), 0);
    EXPECT_FALSE(ChildProcess::WaitUntil(0.5, [&] { return launcher.HasExited(); }));
    x11.RequestClose(dialog);
    ASSERT_TRUE(launcher.WaitForExit(10));
    EXPECT_EQ(launcher.ExitCode(), 0) << launcher.Stderr();
    EXPECT_FALSE(Exists(settingsPath));
    EXPECT_FALSE(ChildProcess::WaitUntil(1, [&] { return x11.FindWindowOfAnyProcess(gameTitle) != 0; }))
        << "the game was started";
}

TEST_F(LauncherE2eTest, CtrlCEndsTheLauncher) {
    ChildProcess launcher(binDir + "/FelmoraSettings", binDir);
    ASSERT_NE(WaitForWindow("Settings", launcher.Pid()), 0u) << launcher.Stderr();
    kill(static_cast<pid_t>(launcher.Pid()), SIGINT);
    EXPECT_TRUE(launcher.WaitForExit(5)) << "SIGINT was swallowed";
    EXPECT_FALSE(Exists(settingsPath));
}

} // namespace
