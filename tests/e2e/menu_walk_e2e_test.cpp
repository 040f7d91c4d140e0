// The real game under the test's X server, played from its menu by keys alone in each
// of its languages: main menu, mission selection, details, driving, pause, back to the
// menu, the about page, back, and the end. Every screen must show a picture of its own
// (not one colour, not the screen before), no box may appear, and the game must end
// with exit code 0. The screens' pictures go into the build output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ConsoleTrace.h"
#include "support/ScreenPictures.h"
#include "support/TempFolder.h"
#include "support/X11Client.h"

namespace fs = std::filesystem;

namespace {

const char gameTitle[] = "Korvat 3";

// Seventeen lines as the launcher writes them: 800 x 600 in a window, sound off.
std::string SettingsFile(const std::string& language) {
    const char* const lines[] = {"Felmora - nustatymai", "", "", "", "800          X", "600          Y",
                                 "60           FPS", "32           BPP", "24           Z-Buferio gylis",
                                 "0            Full Screen", "0            V-Sync", "1            Projekciniai seseliai",
                                 "0            Motion Blur", "1            Kiti nustatymai (1 - geriausi, 0 - prastesni)",
                                 "", "0            Ijungtas garsas"};
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text + language + "           Kalba\r\n";
}

class MenuWalkTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)";
        // The game reads its settings beside its own executable: a copy of it in a
        // folder of its own, with the data set linked in.
        const std::string bin = FELMORA_OUTPUT_DIR;
        fs::copy_file(bin + "/Felmora", folder.path + "Felmora");
        fs::create_directory_symlink(bin + "/duomenys", folder.path + "duomenys");
        folder.Write("nustatymai.cfg", SettingsFile(GetParam()));
        pictures = ScreenPictureFolder(std::string("e2e_") + GetParam());
    }

    // Presses and lets go with a pause between, so a frame sees the key down.
    void Tap(const std::string& key) {
        ASSERT_EQ(std::system(("xdotool keydown " + key + " && sleep 0.15 && xdotool keyup " + key + " && sleep 0.1").c_str()),
                  0);
    }

    // Waits for the screen to show something other than the one before and to settle,
    // then checks it and saves its picture.
    void Expect(const std::string& name, double settle = 0.3) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> shot;
        int width = 0, height = 0;
        const bool changed = ChildProcess::WaitUntil(10, [&] {
            shot = x11.Capture(window, width, height);
            return DistinctColours(shot) > 16 && (previous.empty() || ChangedShare(previous, shot) > 0.02);
        });
        ASSERT_TRUE(changed) << "the screen did not change";
        usleep(static_cast<useconds_t>(settle * 1e6));
        shot = x11.Capture(window, width, height);
        ASSERT_FALSE(shot.empty());
        EXPECT_GT(DistinctColours(shot), 16u) << "one colour";
        if (!previous.empty()) {
            EXPECT_GT(ChangedShare(previous, shot), 0.02) << "same as the screen before";
        }
        EXPECT_EQ(game->Stderr(), "") << "a box is showing";
        EXPECT_TRUE(WritePpm(pictures + name + ".ppm", shot, width, height));
        previous = shot;
    }

    TempFolder folder;
    X11Client x11;
    ChildProcess* game = nullptr;
    Window window = 0;
    std::string pictures;
    std::vector<unsigned char> previous;
};

TEST_P(MenuWalkTest, FromTheMenuToADriveAndBackToTheEndByKeys) {
    ChildProcess felmora(folder.path + "Felmora", folder.path);
    game = &felmora;
    ASSERT_TRUE(felmora.Started());
    ASSERT_TRUE(felmora.WaitForOutput("\n\nPaleidziamas zaidimas...", 60)) << felmora.Stdout() << felmora.Stderr();
    ChildProcess::WaitUntil(20, [&] { return (window = x11.FindWindow(gameTitle, felmora.Pid())) != 0; });
    ASSERT_NE(window, 0u) << "no window titled " << gameTitle;
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(window)).c_str()), 0);

    Expect("1_main_menu");
    Tap("Return");
    Expect("2_mission_selection");
    Tap("Return");
    Expect("3_mission_details");
    Tap("Return");
    Expect("4_driving", 0.6);
    Tap("Escape");
    Expect("5_pause", 0.6);
    Tap("Down");
    Tap("Return");
    Expect("6_main_menu_again");
    Tap("Down");
    Tap("Return");
    Expect("7_about");
    Tap("Escape");
    Expect("8_main_menu_after_about");
    Tap("Down");
    Tap("Return");

    ASSERT_TRUE(felmora.WaitForExit(30)) << "still running after the end item";
    EXPECT_EQ(felmora.ExitCode(), 0);
    ExpectCleanTrace(felmora.Stdout(), felmora.Stderr(), "Uzkraunami nustatymai... OK");
    EXPECT_TRUE(ConvertPpmsToPng(pictures));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuWalkTest, testing::Values("LT", "LV", "EN"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
