// What the launcher saves is what the game reads: the game's own reader on the
// launcher's file.
#include <gtest/gtest.h>

#include "engine/GameValues.h"
#include "game/shared/Settings.h"
#include "support/GameState.h"
#include "support/LauncherFixture.h"

namespace {

class LauncherToGameTest : public LauncherTest {
protected:
    void TearDown() override {
        ResetGameGlobals();
        LauncherTest::TearDown();
    }
};

TEST_F(LauncherToGameTest, TheGameReadsTheChosenSettings) {
    FakeMachine::Displays().push_back({"Second", {Mode(1600, 900, 32, 144), Mode(1280, 720, 16, 60)},
                                       Mode(1600, 900, 32, 144)});
    OpenDialog();
    ChooseDialogEntry(dlg, IDC_DISPLAY_DEVICE, 1);
    ChooseDialogEntry(dlg, IDC_VIDEO_MODE, 1);
    ChooseDialogEntry(dlg, IDC_ZBUFFER, 0);
    ClickDialogButton(dlg, IDC_VSYNC);       // off
    ClickDialogButton(dlg, IDC_MOTION_BLUR); // on
    ClickDialogButton(dlg, IDC_BEST_QUALITY); // off
    ChooseDialogEntry(dlg, IDC_LANGUAGE, 2);
    ClickDialogButton(dlg, IDC_SAVE_AND_EXIT);

    ResetGameGlobals();
    testing::internal::CaptureStdout();
    LoadSettingsFrom(folder.path.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Uzkraunami nustatymai... OK");
    EXPECT_STREQ(settings.gpuPav, "Second");
    // The line end is not part of the device name, which the game's mode change takes.
    EXPECT_STREQ(settings.gpuStr, "\\\\.\\DISPLAY2");
    EXPECT_EQ(settings.screenWidth, 1280);
    EXPECT_EQ(settings.screenHeight, 720);
    EXPECT_EQ(settings.refreshRate, 60);
    EXPECT_EQ(settings.colorBits, 16);
    EXPECT_EQ(settings.zBuf, 16);
    EXPECT_TRUE(settings.fullScr);
    EXPECT_FALSE(settings.vSync);
    EXPECT_TRUE(settings.seseliai);
    EXPECT_TRUE(settings.motionBlur);
    EXPECT_FALSE(kitiNust);
    EXPECT_STREQ(garsPav, "OpenAL Soft");
    EXPECT_TRUE(garsIj);
    EXPECT_EQ(kalba, 2);
    EXPECT_EQ(settings.accumBits, 16);
}

} // namespace
