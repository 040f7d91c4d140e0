// Windows, their messages and the cursor, on SDL under Xvfb.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform_test_window.h"
#include "support/OwnProcess.h"
#include "support/PrivateXServer.h"

namespace {

// A name registers only once until it is unregistered; a null WNDCLASSA, a null class name and a
// null procedure are each refused with 0, and unregistering an unknown or null name returns FALSE.
TEST(PlatformWindowClass, RegistersEachNameOnce) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProcedure;
    windowClass.lpszClassName = "OnceOnly";
    EXPECT_EQ(RegisterClassA(nullptr), 0);
    EXPECT_NE(RegisterClassA(&windowClass), 0);
    EXPECT_EQ(RegisterClassA(&windowClass), 0);
    EXPECT_TRUE(UnregisterClassA("OnceOnly", nullptr));
    EXPECT_FALSE(UnregisterClassA("OnceOnly", nullptr));
    EXPECT_FALSE(UnregisterClassA(nullptr, nullptr));

    windowClass.lpszClassName = nullptr;
    EXPECT_EQ(RegisterClassA(&windowClass), 0);
    windowClass.lpszClassName = "NoProcedure";
    windowClass.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClassA(&windowClass), 0);
}

// The module handle is non-null and the same on every call, as registration, creation and
// unregistration here all pass it.
TEST(PlatformWindowClass, ModuleHandleIsStable) {
    EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA(nullptr));
}

TEST_F(PlatformWindowTest, CreateDeliversCreateToAWorkingHandle) {
    HWND window = MakeWindow(WS_CAPTION, 0, 0, 320, 240, "Created");
    ASSERT_NE(window, nullptr);
    // Creation calls the procedure synchronously with exactly one message, WM_CREATE, and the DC
    // already exists by then.
    ASSERT_EQ(DeliveredMessages().size(), 1u);
    EXPECT_EQ(DeliveredMessages()[0].window, window);
    EXPECT_EQ(DeliveredMessages()[0].message, static_cast<UINT>(WM_CREATE));
    EXPECT_TRUE(DeliveredMessages()[0].hadDc);

    SDL_Window* sdlWindow = SdlWindowOf(window);
    ASSERT_NE(sdlWindow, nullptr);
    // The SDL window starts hidden and OpenGL-capable, neither resizable nor fullscreen, with the
    // size passed to creation.
    Uint32 flags = SDL_GetWindowFlags(sdlWindow);
    EXPECT_TRUE(flags & SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
    EXPECT_FALSE(flags & (SDL_WINDOW_RESIZABLE | SDL_WINDOW_FULLSCREEN));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Created");
}

TEST_F(PlatformWindowTest, CreateFailsForAnUnknownClass) {
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "x", WS_CAPTION, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(CreateWindowExA(0, nullptr, "x", WS_CAPTION, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    // Failed creations call no procedure.
    EXPECT_TRUE(DeliveredMessages().empty());
}

TEST_F(PlatformWindowTest, AdjustWindowRectLeavesTheClientSize) {
    RECT rect{0, 0, 800, 600};
    // Right and bottom stay 800 and 600 even for a captioned window: no frame size is added to the
    // client size.
    EXPECT_TRUE(AdjustWindowRectEx(&rect, WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_WINDOWEDGE));
    EXPECT_EQ(rect.right, 800);
    EXPECT_EQ(rect.bottom, 600);
    // A null rectangle fails.
    EXPECT_FALSE(AdjustWindowRectEx(nullptr, 0, FALSE, 0));
}

TEST_F(PlatformWindowTest, ShowDeliversMoveThenActivate) {
    HWND window = MakeWindow(WS_CAPTION, 40, 30);
    ASSERT_NE(window, nullptr);
    // The WM_CREATE from creation is dropped so only the messages of ShowWindow are counted.
    DeliveredMessages().clear();

    // ShowWindow returns whether the window was visible before, so FALSE here and TRUE for the
    // hide below.
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));  // it was hidden
    EXPECT_TRUE(SDL_GetWindowFlags(SdlWindowOf(window)) & SDL_WINDOW_SHOWN);
    ASSERT_EQ(DeliveredMessages().size(), 2u);
    const Delivered& move = DeliveredMessages()[0];
    // WM_MOVE comes first, with x in the low word and y in the high word of lParam.
    EXPECT_EQ(move.message, static_cast<UINT>(WM_MOVE));
    // Xvfb has no window manager, so the window stays where it was put.
    EXPECT_EQ(LOWORD(move.lParam), 40);
    EXPECT_EQ(HIWORD(move.lParam), 30);
    // WM_ACTIVATE follows, with WA_ACTIVE in the low word of wParam.
    EXPECT_EQ(DeliveredMessages()[1].message, static_cast<UINT>(WM_ACTIVATE));
    EXPECT_EQ(LOWORD(DeliveredMessages()[1].wParam), WA_ACTIVE);

    DeliveredMessages().clear();
    EXPECT_TRUE(ShowWindow(window, SW_HIDE));
    EXPECT_TRUE(SDL_GetWindowFlags(SdlWindowOf(window)) & SDL_WINDOW_HIDDEN);
    // Hiding sends no message at all.
    EXPECT_TRUE(DeliveredMessages().empty());
    EXPECT_TRUE(SetForegroundWindow(window));
    EXPECT_FALSE(SetForegroundWindow(nullptr));
}

// Builds a key event the way SDL reports one: pressed for SDL_KEYDOWN and released otherwise, with
// the scancode taken from the keycode.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod, Uint8 repeat, Uint32 windowId) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = windowId;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = mod;
    return event;
}

TEST_F(PlatformWindowTest, PostedMessagesComeBeforeSdlEventsInOrder) {
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    TakeAllMessages();
    // The key event is queued in SDL before the two posts, yet must come out after them.
    SDL_Event key = KeyEvent(SDL_KEYDOWN, SDLK_b, KMOD_NONE, 0, SdlIdOf(window));
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    EXPECT_TRUE(PostMessageA(window, WM_SIZE, 1, 2));
    EXPECT_TRUE(PostMessageA(window, WM_NULL, 3, 4));

    MSG msg{};
    // PM_NOREMOVE shows the first message, the earlier post, and leaves it queued, so the drain
    // below still takes three.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_SIZE));
    std::vector<MSG> taken = TakeAllMessages();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(taken[0].wParam, 1u);
    EXPECT_EQ(taken[0].lParam, 2);
    EXPECT_EQ(taken[1].message, static_cast<UINT>(WM_NULL));
    EXPECT_EQ(taken[1].hwnd, window);
    EXPECT_EQ(taken[2].message, static_cast<UINT>(WM_KEYDOWN));
    // The letter key b becomes the virtual key 'B', the upper-case code Windows uses for letter
    // keys.
    EXPECT_EQ(taken[2].wParam, static_cast<WPARAM>('B'));

    // PostQuitMessage queues WM_QUIT without a window, with the exit code 7 in wParam.
    PostQuitMessage(7);
    taken = TakeAllMessages();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(taken[0].hwnd, nullptr);
    EXPECT_EQ(static_cast<int>(taken[0].wParam), 7);
    // A null MSG pointer fails.
    EXPECT_FALSE(PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE));
}

// One message an SDL event must turn into.
struct ExpectedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// make receives the window's SDL id, known only once the window exists, so each case can aim its
// event at that window or elsewhere.
struct EventCase {
    const char* name;
    std::function<SDL_Event(Uint32 windowId)> make;
    std::vector<ExpectedMessage> expected;
};

// Fields not set stay zero; data1 and data2 carry the position for SDL_WINDOWEVENT_MOVED.
SDL_Event WindowEvent(Uint8 what, int data1, int data2, Uint32 windowId) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Button events carry the click position; the button decides which message comes out.
SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 windowId) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = windowId;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// direction says whether the device reports the wheel reversed (SDL_MOUSEWHEEL_FLIPPED).
SDL_Event WheelEvent(int y, Uint32 direction, Uint32 windowId) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = windowId;
    event.wheel.y = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event MotionEvent(int x, int y, Uint32 windowId) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// An event with only its type, for events not tied to a window.
SDL_Event TypeOnly(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// DWORD is unsigned, so the bit pattern converts without sign extension; with a 64-bit LPARAM,
// 0x80000001 stays positive, and the platform's lParam must equal that value.
LPARAM Lp(DWORD bits) {
    return static_cast<LPARAM>(bits);
}

// Each case pushes one SDL event and must yield exactly its listed messages, in order and all
// addressed to the window. Key messages carry the Win32 keystroke lParam: repeat count 1 in the
// low word, bit 30 for a repeated key down (0x40000001) and bit 31 for a key up (0x80000001).
TEST_F(PlatformWindowTest, SdlEventsBecomeWindowsMessages) {
    // Keys with Alt held, Alt itself and F10 become the SYS variants; right Ctrl maps to
    // VK_CONTROL and keypad Enter to VK_RETURN; a key with no Windows code and text input make no
    // message. The wheel gives 120 per notch, negated for a flipped device (-2 flipped gives 240),
    // and is held at 32767 for 100000 notches. Minimising gives WM_SIZE, then an inactive
    // WM_ACTIVATE with 1 in the high word; SDL_QUIT becomes WM_CLOSE; a window event for an id
    // with no window is dropped.
    const std::vector<EventCase> cases = {
        {"repeated key down", [](Uint32 id) { return KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_NONE, 1, id); },
         {{WM_KEYDOWN, 'A', Lp(0x40000001)}}},
        {"keypad Enter up", [](Uint32 id) { return KeyEvent(SDL_KEYUP, SDLK_KP_ENTER, KMOD_NONE, 0, id); },
         {{WM_KEYUP, VK_RETURN, Lp(0x80000001)}}},
        {"right Ctrl down", [](Uint32 id) { return KeyEvent(SDL_KEYDOWN, SDLK_RCTRL, KMOD_RCTRL, 0, id); },
         {{WM_KEYDOWN, VK_CONTROL, 1}}},
        {"key with Alt held", [](Uint32 id) { return KeyEvent(SDL_KEYDOWN, SDLK_x, KMOD_LALT, 0, id); },
         {{WM_SYSKEYDOWN, 'X', 1}}},
        {"Alt itself", [](Uint32 id) { return KeyEvent(SDL_KEYDOWN, SDLK_LALT, KMOD_LALT, 0, id); },
         {{WM_SYSKEYDOWN, VK_MENU, 1}}},
        {"F10 up", [](Uint32 id) { return KeyEvent(SDL_KEYUP, SDLK_F10, KMOD_NONE, 0, id); },
         {{WM_SYSKEYUP, VK_F10, Lp(0x80000001)}}},
        {"key without a code", [](Uint32 id) { return KeyEvent(SDL_KEYDOWN, SDLK_AUDIONEXT, KMOD_NONE, 0, id); }, {}},
        {"close box", [](Uint32 id) { return WindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, id); }, {{WM_CLOSE, 0, 0}}},
        {"quit request", [](Uint32) { return TypeOnly(SDL_QUIT); }, {{WM_CLOSE, 0, 0}}},
        {"minimised", [](Uint32 id) { return WindowEvent(SDL_WINDOWEVENT_MINIMIZED, 0, 0, id); },
         {{WM_SIZE, SIZE_MINIMIZED, 0}, {WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0}}},
        {"focus lost", [](Uint32 id) { return WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, id); },
         {{WM_KILLFOCUS, 0, 0}}},
        {"focus gained", [](Uint32 id) { return WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, 0, 0, id); },
         {{WM_SETFOCUS, 0, 0}}},
        {"moved", [](Uint32 id) { return WindowEvent(SDL_WINDOWEVENT_MOVED, 12, 34, id); },
         {{WM_MOVE, 0, MAKELPARAM(12, 34)}}},
        {"event of a window that is gone",
         [](Uint32 id) { return WindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, id + 1000); }, {}},
        {"wheel away", [](Uint32 id) { return WheelEvent(1, SDL_MOUSEWHEEL_NORMAL, id); },
         {{WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0}}},
        {"wheel toward", [](Uint32 id) { return WheelEvent(-1, SDL_MOUSEWHEEL_NORMAL, id); },
         {{WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0}}},
        {"flipped wheel", [](Uint32 id) { return WheelEvent(-2, SDL_MOUSEWHEEL_FLIPPED, id); },
         {{WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0}}},
        {"huge wheel turn", [](Uint32 id) { return WheelEvent(100000, SDL_MOUSEWHEEL_NORMAL, id); },
         {{WM_MOUSEWHEEL, MAKEWPARAM(0, 32767), 0}}},
        {"right button down", [](Uint32 id) { return ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6, id); },
         {{WM_RBUTTONDOWN, 0, MAKELPARAM(5, 6)}}},
        {"left button up", [](Uint32 id) { return ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 7, 8, id); },
         {{WM_LBUTTONUP, 0, MAKELPARAM(7, 8)}}},
        {"middle button down",
         [](Uint32 id) { return ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2, id); },
         {{WM_MBUTTONDOWN, 0, MAKELPARAM(1, 2)}}},
        {"mouse motion", [](Uint32 id) { return MotionEvent(9, 10, id); }, {{WM_MOUSEMOVE, 0, MAKELPARAM(9, 10)}}},
        {"text input", [](Uint32) { return TypeOnly(SDL_TEXTINPUT); }, {}},
    };
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // One window serves every case; the queue is drained before each push so leftovers of the
    // previous case are not counted.
    for (const EventCase& eventCase : cases) {
        SCOPED_TRACE(eventCase.name);
        TakeAllMessages();
        // The id is passed in per case; the gone-window case adds 1000 to it to name a window that
        // does not exist.
        SDL_Event event = eventCase.make(SdlIdOf(window));
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        std::vector<MSG> taken = TakeAllMessages();
        // The count is asserted first, so the loop below never indexes past the expected list.
        ASSERT_EQ(taken.size(), eventCase.expected.size());
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].hwnd, window);
            EXPECT_EQ(taken[i].message, eventCase.expected[i].message);
            EXPECT_EQ(taken[i].wParam, eventCase.expected[i].wParam);
            EXPECT_EQ(taken[i].lParam, eventCase.expected[i].lParam);
        }
    }
}

// DispatchMessageA hands the MSG's fields straight to the window's procedure; TranslateMessage
// reports TRUE only for the four key messages.
TEST_F(PlatformWindowTest, DispatchReachesTheProcedureAndOnlyKeysTranslate) {
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    DeliveredMessages().clear();
    MSG msg{window, WM_SIZE, 1, 2, 0, {0, 0}};
    DispatchMessageA(&msg);
    ASSERT_EQ(DeliveredMessages().size(), 1u);
    EXPECT_EQ(DeliveredMessages()[0].message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(DeliveredMessages()[0].lParam, 2);
    EXPECT_FALSE(TranslateMessage(&msg));
    for (UINT key : {WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}) {
        msg.message = key;
        EXPECT_TRUE(TranslateMessage(&msg));
    }
    // A null MSG dispatches nothing and returns 0, and translates to FALSE.
    EXPECT_EQ(DispatchMessageA(nullptr), 0);
    EXPECT_FALSE(TranslateMessage(nullptr));
}

TEST_F(PlatformWindowTest, DestroyedWindowGetsNothingMore) {
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    TakeAllMessages();
    // A message posted before the destroy must be dropped along with the window.
    EXPECT_TRUE(PostMessageA(window, WM_SIZE, 0, 0));
    EXPECT_TRUE(DestroyWindow(window));
    // Messages the procedure got during destruction are cleared, so the checks below cover only
    // later calls.
    DeliveredMessages().clear();

    EXPECT_TRUE(TakeAllMessages().empty());
    // After destruction, posting, dispatching, showing and focusing all fail without calling the
    // procedure, GetDC gives nullptr, and a second destroy fails.
    EXPECT_FALSE(PostMessageA(window, WM_SIZE, 0, 0));
    MSG msg{window, WM_SIZE, 0, 0, 0, {0, 0}};
    EXPECT_EQ(DispatchMessageA(&msg), 0);
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_EQ(SetFocus(window), nullptr);
    EXPECT_TRUE(DeliveredMessages().empty());
    EXPECT_EQ(GetDC(window), nullptr);
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_FALSE(DestroyWindow(nullptr));
}

TEST_F(PlatformWindowTest, DefaultProcedureClosesTheWindow) {
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    DeliveredMessages().clear();
    // SC_CLOSE through the default procedure sends WM_CLOSE to the window's own procedure, which
    // decides whether to close.
    EXPECT_EQ(DefWindowProcA(window, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    ASSERT_EQ(DeliveredMessages().size(), 1u);
    EXPECT_EQ(DeliveredMessages()[0].message, static_cast<UINT>(WM_CLOSE));
    EXPECT_NE(GetDC(window), nullptr);  // the recording procedure does not destroy it

    // WM_CLOSE through the default procedure destroys the window, so its DC is gone.
    EXPECT_EQ(DefWindowProcA(window, WM_CLOSE, 0, 0), 0);
    EXPECT_EQ(GetDC(window), nullptr);
}

TEST_F(PlatformWindowTest, SetFocusReportsThePreviousWindow) {
    HWND first = MakeWindow();
    HWND second = MakeWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first window takes the focus before counting starts, so its WM_SETFOCUS is not counted.
    SetFocus(first);
    DeliveredMessages().clear();

    // SetFocus returns the window that had the focus; only the newly focused window gets a
    // message, WM_SETFOCUS, and the one losing it gets none.
    EXPECT_EQ(SetFocus(second), first);
    ASSERT_EQ(DeliveredMessages().size(), 1u);
    EXPECT_EQ(DeliveredMessages()[0].window, second);
    EXPECT_EQ(DeliveredMessages()[0].message, static_cast<UINT>(WM_SETFOCUS));
    // Passing nullptr gives nullptr.
    EXPECT_EQ(SetFocus(nullptr), nullptr);
    EXPECT_TRUE(DestroyWindow(second));
    EXPECT_EQ(SetFocus(first), nullptr);  // the focus window is gone
}

// ShowCursor keeps a count starting at 0 and returns it after each change: FALSE subtracts 1, TRUE
// adds 1, and SDL's cursor is enabled only while the count is 0 or more. Traced: 0 to -1 hidden,
// -2, back to -1 still hidden, then 0 shown.
TEST_F(PlatformWindowTest, CursorShowsWhileTheCountIsNotNegative) {
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

// The position the hook functions below read and write while they are installed; the real pointer
// is not touched by them.
POINT fakeCursor;

// Copies the stored position out and always succeeds.
BOOL GetFakeCursor(POINT* point) {
    *point = fakeCursor;
    return TRUE;
}

BOOL SetFakeCursor(int x, int y) {
    fakeCursor = {x, y};
    return TRUE;
}

// The pointer of the shared display is moved by other tests running at the same time:
// this one runs again in its own process, on an X server of its own.
TEST_F(PlatformWindowTest, CursorPositionIsOnTheScreenOrTheHooks) {
    // The parent process starts a private Xvfb, reruns just this test in a child whose DISPLAY
    // names that server and whose WAYLAND_DISPLAY is empty, and passes when the child exits with
    // 0; the child, already in its own process, skips this block.
    if (!RunningInOwnProcess()) {
        PrivateXServer server;
        ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
        ASSERT_EQ(RunCurrentTestInOwnProcess({{"DISPLAY", server.display}, {"WAYLAND_DISPLAY", ""}}), 0);
        return;
    }
    HWND window = MakeWindow(); // the pointer is ours to move only while we have the focus
    ASSERT_NE(window, nullptr);
    SetFocus(window);
    // With the focus on our window, the pointer moves and reads back at (100, 200).
    ASSERT_TRUE(SetCursorPos(100, 200));
    POINT point{};
    ASSERT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(point.x, 100);
    EXPECT_EQ(point.y, 200);
    // A null POINT fails.
    EXPECT_FALSE(GetCursorPos(nullptr));

    // While hooks are installed, SetCursorPos writes through the set hook and GetCursorPos reads
    // through the get hook, leaving the real pointer alone.
    CursorHooks hooks{GetFakeCursor, SetFakeCursor};
    SetCursorHooks(&hooks);
    EXPECT_TRUE(SetCursorPos(3, 4));
    EXPECT_EQ(fakeCursor.x, 3);
    EXPECT_EQ(fakeCursor.y, 4);
    fakeCursor = {5, 6};
    ASSERT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 6);

    // Passing nullptr removes the hooks, and reads go to the real pointer again, still at (100,
    // 200).
    SetCursorHooks(nullptr);
    ASSERT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(point.x, 100);  // the real cursor did not move meanwhile
    EXPECT_EQ(point.y, 200);
}

// While none of our windows has the focus the pointer belongs to whatever the user works
// in: the mouse's capture, which puts it back on our window's centre every frame, must
// leave it where it is.
TEST_F(PlatformWindowTest, CursorIsMovedOnlyWhileAWindowOfOursHasTheFocus) {
    // The same rerun in a child process on a private X server as in the test above.
    if (!RunningInOwnProcess()) {
        PrivateXServer server;
        ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
        ASSERT_EQ(RunCurrentTestInOwnProcess({{"DISPLAY", server.display}, {"WAYLAND_DISPLAY", ""}}), 0);
        return;
    }
    using Spot = std::pair<LONG, LONG>;
    // Reads the real pointer; a failed read is reported by the EXPECT, and the lambda still
    // returns a Spot.
    const auto pointer = [] {
        POINT point{};
        EXPECT_TRUE(GetCursorPos(&point));
        return Spot{point.x, point.y};
    };
    const auto start = pointer();
    // The pointer must start somewhere other than (100, 200), or a refused move below could not be
    // told from one that was carried out.
    ASSERT_NE(start, Spot(100, 200));
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    TakeAllMessages();
    // Pushes an SDL focus event and drains the queue, so the event is turned into messages and the
    // platform sees the change of focus.
    const auto focusEvent = [&](Uint8 what) {
        SDL_Event event = WindowEvent(what, 0, 0, SdlIdOf(window));
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        TakeAllMessages();
    };

    // No window has had the focus yet, so the move is refused and the pointer stays at start.
    EXPECT_FALSE(SetCursorPos(100, 200)) << "no window of ours has had the focus";
    EXPECT_EQ(pointer(), start);

    SetFocus(window);
    // SetFocus alone is enough to allow moves.
    EXPECT_TRUE(SetCursorPos(100, 200));
    EXPECT_EQ(pointer(), Spot(100, 200));

    focusEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // After an SDL focus loss, moves are refused and the pointer keeps (100, 200); the focus gain
    // below allows them again.
    EXPECT_FALSE(SetCursorPos(300, 250)) << "the focus went to another program";
    EXPECT_EQ(pointer(), Spot(100, 200));

    focusEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(SetCursorPos(300, 250));
    EXPECT_EQ(pointer(), Spot(300, 250));
}

}  // namespace
