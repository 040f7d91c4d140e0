/*
 * Drives the game's window procedure directly with raw messages and a null window handle, then
 * reads the globals it changes: the key state table, the pause and quit flags, the mouse record
 * and the window position. SetUp resets the globals and turns the keyboard on, since key messages
 * are dropped while it is off. The key tests mix WndProc with the menu key handlers to check that
 * a press is taken once. The remaining tests cover focus loss, activation, closing, moving, the
 * wheel and the buttons.
 */
#include <gtest/gtest.h>

#include "engine/Mouse.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"
#include "support/GameState.h"

namespace {

class WindowProcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        settings.keyboardOn = true;
    }
    static LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return WndProc(nullptr, message, wParam, lParam);
    }
};

TEST_F(WindowProcTest, KeyProtocolPressRepeatRelease) {
    // Each step sets the key's state, sends one message and expects a new state. A key-down turns
    // only idle or released into pressed, a key-up turns pressed or held into released, and the
    // system-key messages leave the table alone.
    struct Step {
        UINT message;
        unsigned char before;
        unsigned char after;
    } steps[] = {
        {WM_KEYDOWN, KEY_IDLE, KEY_PRESSED},     {WM_KEYDOWN, KEY_PRESSED, KEY_PRESSED},
        {WM_KEYDOWN, KEY_HELD, KEY_HELD},        {WM_KEYDOWN, KEY_RELEASED, KEY_PRESSED},
        {WM_KEYUP, KEY_HELD, KEY_RELEASED},      {WM_KEYUP, KEY_PRESSED, KEY_RELEASED},
        {WM_SYSKEYDOWN, KEY_IDLE, KEY_IDLE},     {WM_SYSKEYUP, KEY_HELD, KEY_HELD},
    };
    for (const Step& step : steps) {
        keys['A'] = step.before;
        // WndProc answers 0 for each key message.
        EXPECT_EQ(Send(step.message, 'A'), 0);
        EXPECT_EQ(keys['A'], step.after) << "message " << step.message << " from " << int(step.before);
    }
}

// The platform marks a key-down that the keyboard's auto-repeat makes (the key was
// already down) with bit 30 of lParam. Such a key-down is no new press, whatever the
// handlers have made of the first one.
TEST_F(WindowProcTest, AnAutoRepeatedKeyDownChangesNoKeyState) {
    // 0x40000001 is a repeat count of 1 with bit 30 set, the platform's flag that the key was
    // already down.
    const LPARAM repeat = static_cast<LPARAM>(0x40000001);
    for (unsigned char before : {KEY_IDLE, KEY_RELEASED, KEY_PRESSED, KEY_HELD}) {
        keys['A'] = before;
        EXPECT_EQ(Send(WM_KEYDOWN, 'A', repeat), 0);
        EXPECT_EQ(keys['A'], before) << "from " << int(before);
    }
}

// Enter held on the about page: its first press leaves for the main menu and is marked
// taken (0); the repeats that follow while it is still held must not choose the main
// menu's item, so one long press acts once.
TEST_F(WindowProcTest, AHeldKeyActsOnceAcrossTheScreenItLeads) {
    // An lParam of 1 is a repeat count of 1 with bit 30 clear, so this is a fresh press.
    Send(WM_KEYDOWN, VK_RETURN, 1);
    HandleAboutKeys();
    ASSERT_TRUE(stateChange);
    ASSERT_EQ(nextState, STATE_MAIN_MENU);
    stateChange = false;
    for (int repeat = 0; repeat < 20; ++repeat) {
        Send(WM_KEYDOWN, VK_RETURN, static_cast<LPARAM>(0x40000001));
        HandleMenuKeys();
    }
    EXPECT_FALSE(stateChange) << "a repeat chose the menu item " << nextState;
    // 0xC0000001 sets bit 31, the key-up transition flag, as well as bit 30; after it, a plain
    // key-down counts as a new press again.
    Send(WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    Send(WM_KEYDOWN, VK_RETURN, 1);
    HandleMenuKeys();
    EXPECT_TRUE(stateChange) << "a new press after the release is taken";
}

TEST_F(WindowProcTest, KeysAreIgnoredUntilLoadingHasFinished) {
    settings.keyboardOn = false;
    Send(WM_KEYDOWN, VK_RETURN);
    // With the keyboard off, neither a key-down nor a key-up changes the entry, even one already
    // held.
    EXPECT_EQ(keys[VK_RETURN], KEY_IDLE);
    keys[VK_RETURN] = KEY_HELD;
    Send(WM_KEYUP, VK_RETURN);
    EXPECT_EQ(keys[VK_RETURN], KEY_HELD);
}

TEST_F(WindowProcTest, CodesBeyondTheTableNeverReachIt) {
    unsigned char before[256];
    std::memcpy(before, keys, sizeof keys);
    // 256 is one past the 256-entry table and -1 wraps to the largest WPARAM; the memcmp shows
    // that no entry anywhere changed.
    Send(WM_KEYDOWN, 256);
    Send(WM_KEYDOWN, 0x4000004F); // an SDL keycode, never a virtual-key code
    Send(WM_KEYUP, static_cast<WPARAM>(-1));
    EXPECT_EQ(std::memcmp(before, keys, sizeof keys), 0);
}

TEST_F(WindowProcTest, FocusLossAndScreenSaverPauseOnlyWhileDriving) {
    for (int state : {STATE_MAIN_MENU, STATE_MISSION_SELECT, STATE_DRIVING}) {
        SCOPED_TRACE(state);
        for (UINT message : {static_cast<UINT>(WM_KILLFOCUS), static_cast<UINT>(WM_SYSCOMMAND)}) {
            ResetGameGlobals();
            nextState = state;
            // The kill-focus message takes no parameter, while the system command needs
            // SC_SCREENSAVE to be the screen-saver case.
            const WPARAM wParam = message == WM_SYSCOMMAND ? SC_SCREENSAVE : 0;
            EXPECT_EQ(Send(message, wParam), 0);
            // Only in the driving state do these messages pause the game and release the mouse; in
            // the menus the mouse stays captured and play is not paused.
            EXPECT_EQ(paused, state == STATE_DRIVING);
            EXPECT_EQ(mouse.captured, state != STATE_DRIVING);
        }
    }
    ResetGameGlobals();
    nextState = STATE_DRIVING;
    // Turning the monitor's power off pauses driving as well.
    EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MONITORPOWER), 0);
    EXPECT_TRUE(paused);
}

TEST_F(WindowProcTest, MinimisingEndsTheGameAndActivationNeverClearsQuit) {
    // The high word of the activation wParam is the minimised flag: 1 sets quit, and a later
    // activation leaves quit set.
    Send(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0));
    EXPECT_FALSE(settings.quit);
    Send(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1));
    EXPECT_TRUE(settings.quit);
    Send(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0));
    EXPECT_TRUE(settings.quit);
}

TEST_F(WindowProcTest, CloseRequestsQuit) {
    EXPECT_EQ(Send(WM_CLOSE), 0);
    EXPECT_TRUE(settings.quit);
}

TEST_F(WindowProcTest, CreateResumesAndMoveSetsPositionAndPinPoint) {
    paused = true;
    mouse.captured = false;
    // Creation unpauses the game and captures the mouse.
    Send(WM_CREATE);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(mouse.captured);

    settings.screenWidth = 1024;
    settings.screenHeight = 767;
    Send(WM_MOVE, 0, MAKELPARAM(100, 50));
    EXPECT_EQ(settings.windowX, 100);
    EXPECT_EQ(settings.windowY, 50);
    EXPECT_EQ(mouse.width, 1024);
    EXPECT_EQ(mouse.height, 767);
    // The pin point is the window position plus half the screen size, by integer division: 100 +
    // 1024/2 = 612 and 50 + 767/2 = 50 + 383 = 433.
    EXPECT_EQ(mouse.centreX, 612);
    EXPECT_EQ(mouse.centreY, 433);

    // Positions are unsigned words, so a window left of the screen wraps.
    Send(WM_MOVE, 0, MAKELPARAM(-10, 0));
    EXPECT_EQ(settings.windowX, 65526);
}

TEST_F(WindowProcTest, WheelNotchesTruncateTowardZero) {
    struct Case {
        short delta;
        int notches;
    } cases[] = {{120, 1}, {-240, -2}, {-100, 0}, {360, 3}};
    for (const Case& c : cases) {
        Send(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta));
        EXPECT_EQ(mouse.wheelDelta, c.notches) << c.delta;
    }
}

TEST_F(WindowProcTest, ButtonsSetTheirStates) {
    Send(WM_LBUTTONDOWN);
    Send(WM_RBUTTONDOWN);
    Send(WM_MBUTTONUP);
    // A button-down message sets the button to 2 and a button-up sets it to 1; the left press also
    // raises the left-event flag.
    EXPECT_EQ(mouse.left, 2);
    EXPECT_EQ(mouse.right, 2);
    EXPECT_EQ(mouse.middle, 1);
    EXPECT_TRUE(mouse.leftEvent);
}

} // namespace
