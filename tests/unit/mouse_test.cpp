/*
 * Tests KMouse, which turns button, wheel and cursor messages into state for each frame. Cursor
 * reads and writes go through hooks installed with SetCursorHooks, here pointed at fakeCursor, so
 * Update can measure the move away from the centre and pin the cursor back. Button values run as
 * the tests trace them: a press sets 2, which becomes 3 on the second Update; a release sets 1,
 * which becomes 0 on the second Update. While captured is false, Update leaves positions and
 * button values alone.
 */
#include <gtest/gtest.h>

#include "engine/Mouse.h"
#include "platform/messages.h"

namespace {

// The position the hooks report and set. cursorMoves counts every call to SetFakeCursor.
POINT fakeCursor;
int cursorMoves;

BOOL GetFakeCursor(POINT* point) {
    *point = fakeCursor;
    return TRUE;
}

BOOL SetFakeCursor(int x, int y) {
    fakeCursor.x = x;
    fakeCursor.y = y;
    ++cursorMoves;
    return TRUE;
}

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const CursorHooks hooks = {GetFakeCursor, SetFakeCursor};
        SetCursorHooks(&hooks);
        // The fake cursor starts on the centre, so the first Update sees no move.
        fakeCursor = {mouse.centreX, mouse.centreY};
        cursorMoves = 0;
    }
    void TearDown() override {
        SetCursorHooks(nullptr);
    }
    // What the window procedure does with WM_MOUSEWHEEL.
    void SendWheel(int highWord) {
        const WPARAM wParam = MAKEWPARAM(0, highWord);
        // The wheel amount sits in the high word. The cast to short restores its sign, and
        // dividing by 120 counts whole notches, so -100 gives 0.
        mouse.OnWheel(static_cast<short>(HIWORD(wParam)) / 120);
    }

    KMouse mouse;
};

struct Button {
    const char* name;
    // Pointers to members, so one loop can check all three buttons.
    void (KMouse::*send)(bool down);
    int KMouse::*state;
    bool KMouse::*event;
};

const Button buttons[] = {
    {"left", &KMouse::OnLeftButton, &KMouse::left, &KMouse::leftEvent},
    {"right", &KMouse::OnRightButton, &KMouse::right, &KMouse::rightEvent},
    {"middle", &KMouse::OnMiddleButton, &KMouse::middle, &KMouse::middleEvent},
};

TEST_F(MouseTest, ClickBetweenFramesIsSeenAsReleasedThenSettlesUp) {
    for (const Button& b : buttons) {
        (mouse.*b.send)(true);
        (mouse.*b.send)(false);
        EXPECT_EQ(mouse.*b.state, 1) << b.name;
        EXPECT_TRUE(mouse.*b.event) << b.name;
        mouse.Update();
        EXPECT_EQ(mouse.*b.state, 1) << b.name;
        EXPECT_FALSE(mouse.*b.event) << b.name;
        mouse.Update();
        EXPECT_EQ(mouse.*b.state, 0) << b.name;
    }
}

TEST_F(MouseTest, HeldButtonGoesPressedPressedHeld) {
    for (const Button& b : buttons) {
        (mouse.*b.send)(true);
        EXPECT_EQ(mouse.*b.state, 2) << b.name;
        mouse.Update();
        EXPECT_EQ(mouse.*b.state, 2) << b.name;
        mouse.Update();
        EXPECT_EQ(mouse.*b.state, 3) << b.name;
        mouse.Update();
        EXPECT_EQ(mouse.*b.state, 3) << b.name;
    }
}

TEST_F(MouseTest, ReleasedMouseUpdatesNothingButButtonsStillRecord) {
    // While the mouse is not captured, two Updates leave the left button at 2 with its event still
    // set. The position, dx and cursor do not change, and the system cursor is never moved.
    mouse.captured = false;
    mouse.x = 10;
    fakeCursor = {0, 0};
    mouse.OnLeftButton(true);
    mouse.Update();
    mouse.Update();
    EXPECT_EQ(mouse.left, 2);
    EXPECT_TRUE(mouse.leftEvent);
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.dx, 0);
    EXPECT_EQ(mouse.cursor.x, 0);
    EXPECT_EQ(cursorMoves, 0) << "the cursor must stay free";
}

TEST_F(MouseTest, WheelCountsWholeNotchesWhileCaptured) {
    SendWheel(120);
    EXPECT_EQ(mouse.wheelDelta, 1);
    EXPECT_EQ(mouse.wheelTotal, 1);
    EXPECT_TRUE(mouse.wheelMoved);
    SendWheel(-240);
    EXPECT_EQ(mouse.wheelDelta, -2);
    EXPECT_EQ(mouse.wheelTotal, -1);
    // Less than a notch gives a delta of 0, clears wheelMoved and leaves the total at -1.
    SendWheel(-100);
    EXPECT_EQ(mouse.wheelDelta, 0);
    EXPECT_FALSE(mouse.wheelMoved);
    EXPECT_EQ(mouse.wheelTotal, -1);
    SendWheel(120);
    mouse.captured = false;
    // While uncaptured, a wheel message leaves delta at 0 and adds nothing, so the total stays at
    // the 0 reached just before.
    SendWheel(120);
    EXPECT_EQ(mouse.wheelDelta, 0);
    EXPECT_FALSE(mouse.wheelMoved);
    EXPECT_EQ(mouse.wheelTotal, 0);
}

TEST_F(MouseTest, WheelEventStaysVisibleUntilTheSecondUpdate) {
    SendWheel(240);
    // The first Update keeps the delta of 2 but clears wheelMoved; the second Update clears the
    // delta.
    mouse.Update();
    EXPECT_EQ(mouse.wheelDelta, 2);
    EXPECT_FALSE(mouse.wheelMoved);
    mouse.Update();
    EXPECT_EQ(mouse.wheelDelta, 0);
}

TEST_F(MouseTest, MovesTheVirtualCursorInsideItsRangeAndRepinsTheSystemCursor) {
    mouse.x = 10;
    mouse.y = 100;
    fakeCursor = {mouse.centreX - 30, mouse.centreY - 20}; // left and up
    // The cursor read 30 left and 20 up of the centre. dx is -30 and dy is +20, so y is counted
    // upward. x becomes 10 - 30 = -20, which is clamped to 0, and y becomes 120.
    mouse.Update();
    EXPECT_EQ(mouse.dx, -30);
    EXPECT_EQ(mouse.dy, 20);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.y, 120);
    EXPECT_EQ(mouse.cursor.x, 290);
    EXPECT_EQ(fakeCursor.x, mouse.centreX);
    EXPECT_EQ(fakeCursor.y, mouse.centreY);

    mouse.x = 630;
    mouse.y = 470;
    fakeCursor = {mouse.centreX + 10, mouse.centreY - 10}; // lands exactly on the range's end
    // x becomes 630 + 10 and y becomes 470 + 10, which reach the width and height and are clamped
    // to width - 1 and height - 1.
    mouse.Update();
    EXPECT_EQ(mouse.x, mouse.width - 1);
    EXPECT_EQ(mouse.y, mouse.height - 1);

    mouse.Update(); // resting on the pin point: no move
    EXPECT_EQ(mouse.dx, 0);
    EXPECT_EQ(mouse.dy, 0);
}

TEST_F(MouseTest, UnreadableCursorCountsAsNoMove) {
    // When reading the cursor fails, Update counts it as no move, even though the stored cursor is
    // 50 off the centre.
    const CursorHooks failing = {[](POINT*) -> BOOL { return FALSE; }, SetFakeCursor};
    SetCursorHooks(&failing);
    mouse.cursor = {mouse.centreX + 50, mouse.centreY};
    mouse.x = 100;
    mouse.Update();
    EXPECT_EQ(mouse.dx, 0);
    EXPECT_EQ(mouse.x, 100);
}

TEST_F(MouseTest, SetPositionMovesBothCursors) {
    // SetPosition moves the system cursor and sets the virtual position to the same point.
    mouse.SetPosition(123, 45);
    EXPECT_EQ(fakeCursor.x, 123);
    EXPECT_EQ(fakeCursor.y, 45);
    EXPECT_EQ(mouse.x, 123);
    EXPECT_EQ(mouse.y, 45);
}

} // namespace
