// Every screen of the game reached by keys alone, as a player goes through them, at
// two window sizes (the end-to-end walk shows the other languages); each screen's
// picture is saved into the build output ("screens/") for people to look at.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "game/app/KeyHandlers.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "support/BoxRecorder.h"
#include "support/ScreenPictures.h"
#include "support/ScriptedDriver.h"

namespace {

struct Tour {
    int language;
    const char* code;
    int width, height;
    bool withHelp; // the help panel's text is slow to draw in software: shown once
};

std::string TourName(const testing::TestParamInfo<Tour>& info) {
    return std::string(info.param.code) + "_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.height);
}

class ScreenTourTest : public testing::TestWithParam<Tour> {
protected:
    void SetUp() override {
        driver.language = GetParam().language;
        ASSERT_TRUE(driver.Start());
        folder = ScreenPictureFolder(TourName({GetParam(), 0}));
    }

    // The screen as it stands after some frames; it must show something and differ
    // from the screen before it.
    // `least` is the share of the picture that must have changed.
    void Shoot(const std::string& name, int settleFrames, double least = 0.02) {
        SCOPED_TRACE(name);
        driver.Run(settleFrames);
        const std::vector<unsigned char> pixels = driver.DrawAndRead();
        ASSERT_TRUE(WritePpm(folder + name + ".ppm", pixels, driver.Width(), driver.Height()));
        EXPECT_GT(DistinctColours(pixels), 16u) << "one colour";
        if (!previous.empty()) {
            EXPECT_GT(ChangedShare(previous, pixels), least) << "same as the screen before";
        }
        previous = pixels;
    }
    void TearDown() override { EXPECT_TRUE(ConvertPpmsToPng(folder)); }

    BoxRecorder boxes;
    ScriptedDriver driver{1.0f / 30, GetParam().width, GetParam().height};
    std::string folder;
    std::vector<unsigned char> previous;
};

TEST_P(ScreenTourTest, EveryScreenByKeys) {
    driver.Run(1);
    EXPECT_EQ(gameState, STATE_START_LOGO);
    Shoot("01_main_menu", 5);
    EXPECT_EQ(gameState, STATE_MAIN_MENU);
    if (GetParam().withHelp) {
        driver.Press(VK_F1);
        Shoot("02_main_menu_help", 24);
        driver.Release(VK_F1);
        driver.Run(24);
    }
    driver.Tap(VK_RETURN);
    Shoot("03_mission_list", 15);
    EXPECT_EQ(gameState, STATE_MISSION_SELECT);
    driver.Tap(VK_DOWN);
    Shoot("04_mission_list_locked", 45);
    driver.Tap(VK_UP);
    driver.Run(45);
    driver.Tap(VK_RETURN);
    Shoot("05_mission_details", 5);
    driver.Tap(VK_RETURN);
    Shoot("06_driving", 45);
    EXPECT_EQ(gameState, STATE_DRIVING);
    driver.Tap(VK_ESCAPE);
    Shoot("07_pause", 32); // full after about 33 paused frames at any frame rate
    EXPECT_TRUE(paused);
    driver.Tap(VK_DOWN);
    Shoot("08_pause_leave", 5, 0.002); // only the cursor moves
    driver.Tap(VK_RETURN);
    Shoot("09_main_menu_again", 5);
    EXPECT_EQ(gameState, STATE_MAIN_MENU);
    driver.Tap(VK_DOWN);
    driver.Tap(VK_RETURN);
    Shoot("10_about", 5);
    EXPECT_EQ(gameState, STATE_ABOUT);
    driver.Tap(VK_ESCAPE);
    Shoot("11_main_menu_about_chosen", 5);
    driver.Tap(VK_DOWN);
    driver.Tap(VK_RETURN);
    driver.Run(2);
    EXPECT_TRUE(settings.quit);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTourTest,
                         testing::Values(Tour{0, "LT", 1024, 768, true}, Tour{0, "LT", 800, 600, false}),
                         TourName);

} // namespace
