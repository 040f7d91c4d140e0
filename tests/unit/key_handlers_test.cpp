#include <gtest/gtest.h>

#include "engine/Mouse.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "platform/messages.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"

namespace {

class KeyHandlersTest : public ::testing::Test {
protected:
    // Without a data set the car and the screens report what they miss.
    BoxRecorder boxes;
    void SetUp() override { ResetGameGlobals(); }
};

TEST_F(KeyHandlersTest, DefaultBindings) {
    const unsigned char expected[KEY_BINDING_COUNT] = {0x0D, 0x26, 0x28, 0x25, 0x27, 0x20, 0x11, 0x21,
                                                       0x22, 0x10, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,
                                                       0x36, 0x57, 0x53, 0x41, 0x44, 0x09, 0x4D, 0x70};
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) EXPECT_EQ(keyBindings[i], expected[i]) << "binding " << i;
}

// (key, state before) -> state after, for the driving handler.
TEST_F(KeyHandlersTest, DrivingHandlerAgesEachKeyOnce) {
    struct Case {
        unsigned char key;
        unsigned char before;
        unsigned char after;
    } cases[] = {
        {VK_LEFT, KEY_PRESSED, KEY_HELD},   {'A', KEY_PRESSED, KEY_HELD},        {VK_UP, KEY_RELEASED, KEY_IDLE},
        {'W', KEY_HELD, KEY_HELD},          {VK_SPACE, KEY_RELEASED, KEY_IDLE},  {VK_SHIFT, KEY_PRESSED, KEY_HELD},
        {VK_SHIFT, KEY_RELEASED, KEY_IDLE}, {VK_RETURN, KEY_PRESSED, KEY_HELD},  {VK_RETURN, KEY_RELEASED, KEY_RELEASED},
        {VK_TAB, KEY_PRESSED, KEY_HELD},    {VK_TAB, KEY_RELEASED, KEY_RELEASED}, {VK_PRIOR, KEY_PRESSED, KEY_HELD},
        {VK_NEXT, KEY_RELEASED, KEY_RELEASED}, {'3', KEY_PRESSED, KEY_PRESSED},   {'0', KEY_RELEASED, KEY_RELEASED},
    };
    for (const Case& c : cases) {
        ResetGameGlobals();
        keys[c.key] = c.before;
        HandleDrivingKeys();
        EXPECT_EQ(keys[c.key], c.after) << "key " << int(c.key) << " from " << int(c.before);
        EXPECT_FALSE(paused);
    }
}

TEST_F(KeyHandlersTest, EscapePausesWhetherPressedOrHeld) {
    for (unsigned char state : {KEY_PRESSED, KEY_HELD}) {
        ResetGameGlobals();
        keys[VK_ESCAPE] = state;
        HandleDrivingKeys();
        EXPECT_TRUE(paused);
        EXPECT_FALSE(mouse.captured);
        EXPECT_EQ(keys[VK_ESCAPE], KEY_IDLE);
    }
}

TEST_F(KeyHandlersTest, HelpAndMapShowWhileHeld) {
    keys[VK_F1] = KEY_PRESSED;
    keys['M'] = KEY_PRESSED;
    HandleDrivingKeys();
    EXPECT_TRUE(showHelp);
    EXPECT_TRUE(showMap);
    keys[VK_F1] = KEY_RELEASED;
    HandleDrivingKeys();
    EXPECT_FALSE(showHelp);
    EXPECT_TRUE(showMap);
    EXPECT_EQ(keys[VK_F1], KEY_IDLE);
}

TEST_F(KeyHandlersTest, MenuCursorWrapsAndEnterChoosesTheState) {
    keys[VK_UP] = KEY_PRESSED;
    HandleMenuKeys();
    EXPECT_EQ(menuChoice, 2);
    EXPECT_EQ(keys[VK_UP], KEY_HELD);
    keys[VK_DOWN] = KEY_PRESSED;
    HandleMenuKeys();
    EXPECT_EQ(menuChoice, 0);

    const int expected[] = {STATE_MISSION_SELECT, STATE_ABOUT, STATE_END_LOGO};
    for (int choice = 0; choice < 3; ++choice) {
        menuChoice = choice;
        stateChange = false;
        keys[VK_RETURN] = KEY_PRESSED;
        HandleMenuKeys();
        EXPECT_TRUE(stateChange);
        EXPECT_EQ(nextState, expected[choice]);
        EXPECT_EQ(keys[VK_RETURN], KEY_IDLE); // auto-repeat presses it again
    }
}

TEST_F(KeyHandlersTest, PauseMenuAlternatesAndEnterResumesOrLeaves) {
    nextState = STATE_DRIVING;
    PauseGame();
    keys[VK_DOWN] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_EQ(pauseChoice, 1);
    keys[VK_DOWN] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_EQ(pauseChoice, 0);
    keys[VK_UP] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_EQ(pauseChoice, 1);

    // Leaving to the main menu: not paused, the mouse stays free.
    keys[VK_RETURN] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_FALSE(paused);
    EXPECT_FALSE(mouse.captured);
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);

    // Resuming: the driving handler takes the keyboard again.
    ResetGameGlobals();
    nextState = STATE_DRIVING;
    PauseGame();
    keys[VK_RETURN] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_FALSE(paused);
    EXPECT_TRUE(mouse.captured);
    EXPECT_EQ(inputCallback, HandleDrivingKeys);
    EXPECT_FALSE(stateChange);
}

TEST_F(KeyHandlersTest, EscapeInPauseResumes) {
    PauseGame();
    keys[VK_ESCAPE] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_FALSE(paused);
    EXPECT_EQ(inputCallback, HandleDrivingKeys);
    EXPECT_EQ(keys[VK_ESCAPE], KEY_IDLE);
}

TEST_F(KeyHandlersTest, EnterOnTheStartLogoStaysHeldForTheMenu) {
    keys[VK_RETURN] = KEY_PRESSED;
    HandleStartLogoKeys();
    EXPECT_EQ(keys[VK_RETURN], KEY_HELD);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);
    stateChange = false;
    HandleMenuKeys();
    EXPECT_FALSE(stateChange);
}

TEST_F(KeyHandlersTest, AboutAndEndLogoLeaveOnEnterOrEscape) {
    struct Case {
        void (*handler)();
        unsigned char key;
        int target;
    } cases[] = {{HandleAboutKeys, VK_RETURN, STATE_MAIN_MENU},
                 {HandleAboutKeys, VK_ESCAPE, STATE_MAIN_MENU},
                 {HandleEndLogoKeys, VK_RETURN, STATE_QUIT},
                 {HandleEndLogoKeys, VK_ESCAPE, STATE_QUIT}};
    for (const Case& c : cases) {
        ResetGameGlobals();
        keys[c.key] = KEY_PRESSED;
        c.handler();
        EXPECT_TRUE(stateChange);
        EXPECT_EQ(nextState, c.target);
        EXPECT_EQ(keys[c.key], KEY_IDLE);
    }
}

} // namespace
