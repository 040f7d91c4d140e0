/*
 * Tests the keyboard handler of each game screen through shared globals: a test sets entries of
 * `keys` to a state, calls a handler, then checks the key's new state and the flags the handler
 * sets, such as `paused`, `stateChange`, `nextState`, the menu choices and `inputCallback`. A
 * handler takes a key by ageing it from pressed to held or from released to idle, and leaves keys
 * it does not read as they were. Some keys go straight to idle so they act only once.
 * `HandlePauseKeys` is only called after `PauseGame`, and loops that call a handler more than once
 * reset the globals for each case.
 */
#include <gtest/gtest.h>

#include "engine/Mouse.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "platform/messages.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"

namespace {

class KeyHandlersTest : public ::testing::Test {
protected:
    // Without a data set the car and the screens report what they miss.
    BoxRecorder boxes;
    // Each test starts from freshly reset globals, because the handlers change keys, flags and
    // choices that later tests would otherwise inherit.
    void SetUp() override { ResetGameGlobals(); }
};

TEST_F(KeyHandlersTest, DefaultBindings) {
    // The table is compared slot by slot in binding order, so inserting or reordering a default
    // binding shifts every later slot and fails here.
    const unsigned char expected[KEY_BINDING_COUNT] = {0x0D, 0x26, 0x28, 0x25, 0x27, 0x20, 0x11, 0x21,
                                                       0x22, 0x10, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35,
                                                       0x36, 0x57, 0x53, 0x41, 0x44, 0x09, 0x4D, 0x70};
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) EXPECT_EQ(keyBindings[i], expected[i]) << "binding " << i;
}

// (key, state before) -> state after, for the driving handler.
TEST_F(KeyHandlersTest, DrivingHandlerAgesEachKeyOnce) {
    // Where `after` equals `before`, the driving handler does not age the key in that state:
    // Return, Tab and Page Down stay released, '3' stays pressed and '0' stays released, while 'W'
    // held stays held because held is already settled.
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
        // Reset for each case so that only the one key under test is set and no flag from an
        // earlier case remains.
        ResetGameGlobals();
        keys[c.key] = c.before;
        HandleDrivingKeys();
        EXPECT_EQ(keys[c.key], c.after) << "key " << int(c.key) << " from " << int(c.before);
        EXPECT_FALSE(paused);
    }
}

TEST_F(KeyHandlersTest, EscapePausesWhetherPressedOrHeld) {
    // Escape acts whether pressed or held, and the handler drops it straight to idle rather than
    // to held, so it pauses once and frees the mouse.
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
    // Releasing F1 clears only the help flag and sets F1 to idle; the map flag raised in the first
    // call is left as it was.
    keys[VK_F1] = KEY_RELEASED;
    HandleDrivingKeys();
    EXPECT_FALSE(showHelp);
    EXPECT_TRUE(showMap);
    EXPECT_EQ(keys[VK_F1], KEY_IDLE);
}

// The main menu has three entries and the cursor wraps: up from 0 gives 2, and down from 2 gives
// 0.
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
        // `stateChange` is cleared for each choice so that every pass checks its own transition.
        stateChange = false;
        keys[VK_RETURN] = KEY_PRESSED;
        HandleMenuKeys();
        EXPECT_TRUE(stateChange);
        EXPECT_EQ(nextState, expected[choice]);
        EXPECT_EQ(keys[VK_RETURN], KEY_IDLE); // its release is not taken
    }
}

// Each move of the cursor starts the click unless it is still playing (the playing
// flag follows Play with sound off too).
TEST_F(KeyHandlersTest, MovingTheMenuCursorClicks) {
    keys[VK_DOWN] = KEY_PRESSED;
    HandleMenuKeys();
    EXPECT_TRUE(gui.mainMenu.click.playing);
    // The flag is cleared by hand, so the next call, with Down now held, shows whether a held key
    // clicks again.
    gui.mainMenu.click.playing = false;
    HandleMenuKeys();
    EXPECT_FALSE(gui.mainMenu.click.playing) << "a held key clicks once";
    keys[VK_UP] = KEY_PRESSED;
    HandleMenuKeys();
    EXPECT_TRUE(gui.mainMenu.click.playing);
}

// The arrows and W and S scroll, Enter opens and starts, Escape closes and leaves.
TEST_F(KeyHandlersTest, MissionSelectionKeysDriveTheSelection) {
    // Two missions are opened so that the selection can move between 0 and 1; `Activate` prepares
    // the screen before any key is read.
    missionList.status[0] = MISSION_OPEN;
    missionList.status[1] = MISSION_OPEN;
    gui.missionSelect.Activate();
    // Each press must leave its key held, so a second call does not act on the same press again.
    const auto press = [](unsigned char key) {
        keys[key] = KEY_PRESSED;
        HandleMissionSelectKeys();
        EXPECT_EQ(keys[key], KEY_HELD);
    };
    press('S');
    EXPECT_EQ(gui.missionSelect.selected, 1);
    press('W');
    EXPECT_EQ(gui.missionSelect.selected, 0);
    press(VK_DOWN);
    EXPECT_EQ(gui.missionSelect.selected, 1);
    press(VK_UP);
    EXPECT_EQ(gui.missionSelect.selected, 0);
    press(VK_RETURN);
    EXPECT_EQ(gui.missionSelect.details, 1);
    // With the details open, Escape closes only them and leaves the state unchanged.
    press(VK_ESCAPE);
    EXPECT_EQ(gui.missionSelect.details, 0);
    EXPECT_FALSE(stateChange);
    // The first Enter opens the details again and the second one starts the mission.
    press(VK_RETURN);
    press(VK_RETURN);
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_DRIVING);
}

TEST_F(KeyHandlersTest, PauseMenuAlternatesAndEnterResumesOrLeaves) {
    // `nextState` is set to driving before pausing; the pause menu has two entries, so Down twice
    // wraps back to 0 and Up from 0 gives 1.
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

    // Leaving to the main menu: not paused, the mouse stays free, the overlay gone.
    gui.pause.alpha = 1.0f;
    keys[VK_RETURN] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_FALSE(paused);
    EXPECT_FALSE(mouse.captured);
    EXPECT_EQ(gui.pause.alpha, -0.01f);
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
    // Here `nextState` is left as reset; Escape still resumes and gives the keyboard back to the
    // driving handler.
    PauseGame();
    keys[VK_ESCAPE] = KEY_PRESSED;
    HandlePauseKeys();
    EXPECT_FALSE(paused);
    EXPECT_EQ(inputCallback, HandleDrivingKeys);
    EXPECT_EQ(keys[VK_ESCAPE], KEY_IDLE);
}

TEST_F(KeyHandlersTest, EnterOnTheStartLogoStaysHeldForTheMenu) {
    // Enter stays held after the start logo, so the menu handler called next does not see a fresh
    // press and does not choose an entry.
    keys[VK_RETURN] = KEY_PRESSED;
    HandleStartLogoKeys();
    EXPECT_EQ(keys[VK_RETURN], KEY_HELD);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);
    stateChange = false;
    HandleMenuKeys();
    EXPECT_FALSE(stateChange);
}

TEST_F(KeyHandlersTest, AboutAndEndLogoLeaveOnEnterOrEscape) {
    // Each handler is paired with a key and the state it must lead to; both keys end as idle.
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
