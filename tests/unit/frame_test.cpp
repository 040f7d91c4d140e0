#include <gtest/gtest.h>

#include "engine/GameValues.h"
#include "engine/Mouse.h"
#include "engine/Timer.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "platform/messages.h"
#include "game/town/Lighting.h"
#include "game/app/Screens.h"
#include "game/app/Window.h"
#include "game/shared/Settings.h"
#include "support/FakeClock.h"
#include "support/FakeFocus.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "support/MissionFixture.h"
#include "game/gui/Gui.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    // Without a data set the car and the screens report what they miss.
    BoxRecorder boxes;
    FakeClock clock;
    FakeCursor cursor;
    FakeFocus focus; // as start-up leaves the window

    void SetUp() override {
        ResetGameGlobals();
        timer.Init();
        // As start-up leaves it.
        inputCallback = HandleStartLogoKeys;
        drawCallback = DrawStartLogoScreen;
    }
    void Frame(double seconds = 0.016) {
        clock.Advance(seconds);
        RunFrame();
    }
};

TEST_F(FrameTest, StartLogoLastsOneFrameThenTheMenuIsEntered) {
    Frame();
    EXPECT_EQ(gameState, STATE_START_LOGO);
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);
    Frame();
    EXPECT_EQ(gameState, STATE_MAIN_MENU);
    EXPECT_EQ(drawCallback, DrawMenuScreen);
    EXPECT_EQ(inputCallback, HandleMenuKeys);
    EXPECT_FALSE(settings.quit);
}

TEST_F(FrameTest, ThirdMenuItemShowsTheEndLogoTwiceAndQuits) {
    Frame();
    Frame();
    menuChoice = 2;
    keys[VK_RETURN] = KEY_PRESSED;
    Frame(); // the menu takes Enter and requests the end logo
    EXPECT_EQ(nextState, STATE_END_LOGO);
    Frame(); // enters the end logo and requests quitting
    EXPECT_EQ(gameState, STATE_END_LOGO);
    EXPECT_EQ(drawCallback, DrawEndLogoScreen);
    EXPECT_FALSE(settings.quit);
    Frame(); // carries out the quit, drawing the end logo once more
    EXPECT_TRUE(settings.quit);
    EXPECT_EQ(gameState, STATE_QUIT);
    EXPECT_EQ(drawCallback, DrawEndLogoScreen);
}

TEST_F(FrameTest, QuitValuesKeepTheCallbacksAndSetQuit) {
    for (int state : {0, 6, 7, -1}) {
        SCOPED_TRACE(state);
        settings.quit = false;
        drawCallback = DrawAboutScreen;
        inputCallback = HandleAboutKeys;
        RequestState(state);
        Frame();
        EXPECT_TRUE(settings.quit);
        EXPECT_EQ(drawCallback, DrawAboutScreen);
        EXPECT_EQ(inputCallback, HandleAboutKeys);
    }
}

TEST_F(FrameTest, TheFrameThatEntersAStateCallsItsHandler) {
    RequestState(STATE_ABOUT);
    keys[VK_ESCAPE] = KEY_PRESSED;
    Frame();
    // The about page's handler ran in the same frame and asked for the menu.
    EXPECT_EQ(gameState, STATE_ABOUT);
    EXPECT_EQ(keys[VK_ESCAPE], KEY_IDLE);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);
}

TEST_F(FrameTest, PauseTakesTheKeyboardAndSlowsTimeToAMillisecond) {
    RequestState(STATE_DRIVING);
    Frame(0.05);
    EXPECT_EQ(inputCallback, HandleDrivingKeys);
    EXPECT_FLOAT_EQ(frameTime, 0.05f);
    keys[VK_ESCAPE] = KEY_PRESSED;
    Frame();
    EXPECT_TRUE(paused);
    Frame(0.5);
    EXPECT_EQ(inputCallback, HandlePauseKeys);
    EXPECT_EQ(frameTime, 0.001f);
    EXPECT_EQ(gameState, STATE_DRIVING);
}

// A mission that ends while paused asks for the selection screen: that screen must get
// its own key handler back, not the pause menu's.
TEST_F(FrameTest, LeavingDrivingWhilePausedEndsThePause) {
    RequestState(STATE_DRIVING);
    Frame();
    PauseGame();
    Frame();
    RequestState(STATE_MISSION_SELECT);
    Frame();
    EXPECT_FALSE(paused);
    EXPECT_EQ(inputCallback, HandleMissionSelectKeys);
    Frame();
    EXPECT_EQ(inputCallback, HandleMissionSelectKeys);
}

// The mission clock still runs while paused (a millisecond a frame), so a mission can
// end in the pause; the selection it asks for must work as after any other ending.
TEST_F(FrameTest, AMissionThatEndsWhilePausedLeavesAUsableSelection) {
    MissionFixture missions;
    missions.WriteBothDescriptions();
    missions.Create();
    timer.Init(); // the fixture has reset the globals
    gui.missionSelect.Activate();
    RequestState(STATE_DRIVING);
    Frame();
    ASSERT_TRUE(missionList.running);
    keys[VK_ESCAPE] = KEY_PRESSED;
    Frame();
    ASSERT_TRUE(paused);
    gui.pause.visible = true;
    Frame();
    ASSERT_GT(gui.pause.alpha, 0.0f);
    missionList.current->timer.time = 0.0015f; // two paused frames left
    Frame();
    Frame();
    ASSERT_EQ(nextState, STATE_MISSION_SELECT);
    Frame();
    EXPECT_EQ(gameState, STATE_MISSION_SELECT);
    EXPECT_FALSE(paused);
    EXPECT_EQ(gui.pause.alpha, -0.01f) << "no overlay left over for the next drive";
    EXPECT_EQ(inputCallback, HandleMissionSelectKeys);
    EXPECT_EQ(gui.missionSelect.details, 1) << "the result was handed over";
    keys[VK_RETURN] = KEY_PRESSED;
    Frame();
    EXPECT_EQ(inputCallback, HandleMissionSelectKeys);
    Frame();
    EXPECT_EQ(gameState, STATE_DRIVING) << "Enter in the details starts the mission again";
    EXPECT_EQ(inputCallback, HandleDrivingKeys);
    EXPECT_FLOAT_EQ(frameTime, 0.016f);
}

TEST_F(FrameTest, DrivingStartsTheSelectedMission) {
    MissionFixture missions;
    missions.WriteBothDescriptions();
    missions.Create();
    timer.Init(); // the fixture has reset the globals
    gui.missionSelect.selected = 1;
    RequestState(STATE_DRIVING);
    Frame();
    EXPECT_TRUE(missionList.running);
    EXPECT_EQ(missionList.currentIndex, 1);
    EXPECT_EQ(missionList.current->state, MISSION_RUNNING) << "and runs it in the same frame";
}

// Driving takes the mouse only while the window has the focus. A drive entered without
// it starts paused, as losing the focus while driving pauses it: the pause menu has the
// keys from the first frame on and the pointer stays free. That holds too when the focus
// went after Enter on the details, and when it came back before the first frame.
TEST_F(FrameTest, DrivingCapturesTheMouseOnlyWithTheFocus) {
    struct {
        const char* what;
        bool focusBeforeEnter;
        bool lostAfterEnter;
        bool backBeforeTheFrame;
        bool startsPaused;
    } cases[] = {
        {"focused", true, false, false, false},
        {"focus lost before Enter", false, false, false, true},
        {"focus lost after Enter", true, true, false, true},
        {"focus lost after Enter and back", true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        focus.Gain();
        if (!c.focusBeforeEnter) {
            focus.Lose();
            WndProc(nullptr, WM_KILLFOCUS, 0, 0);
        }
        mouse.captured = c.startsPaused; // the opposite of what the entry must leave
        mouse.centreX = 400;
        mouse.centreY = 300;
        FakeCursor::Position() = {410, 300};
        RequestState(STATE_DRIVING);
        if (c.lostAfterEnter) {
            focus.Lose();
            WndProc(nullptr, WM_KILLFOCUS, 0, 0);
        }
        if (c.backBeforeTheFrame) {
            focus.Gain();
            WndProc(nullptr, WM_SETFOCUS, 0, 0);
        }
        keys[VK_DOWN] = KEY_PRESSED;
        Frame();
        EXPECT_EQ(paused, c.startsPaused);
        EXPECT_EQ(mouse.captured, !c.startsPaused);
        EXPECT_EQ(inputCallback, c.startsPaused ? HandlePauseKeys : HandleDrivingKeys);
        EXPECT_EQ(pauseChoice, c.startsPaused ? 1 : 0) << "Down moves the pause menu's cursor";
        EXPECT_EQ(playerCar.brake, !c.startsPaused) << "or brakes";
        EXPECT_EQ(mouse.dx, c.startsPaused ? 0 : 10);
        EXPECT_EQ(FakeCursor::Position().x, c.startsPaused ? 410 : 400) << "pinned only while captured";
        Frame();
        EXPECT_EQ(frameTime, c.startsPaused ? 0.001f : 0.016f);
        EXPECT_EQ(inputCallback, c.startsPaused ? HandlePauseKeys : HandleDrivingKeys);
    }
}

TEST_F(FrameTest, ShadowMatrixProjectsFromTheFixedLight) {
    Frame();
    for (int i = 0; i < 16; ++i) {
        float expected = 0.0f;
        if (i == 0 || i == 5 || i == 15) expected = 30000.0f;
        if (i == 8) expected = 20000.0f;
        if (i == 11) expected = -1.0f;
        EXPECT_FLOAT_EQ(shadowMatrix[i], expected) << "entry " << i;
    }
}

} // namespace
