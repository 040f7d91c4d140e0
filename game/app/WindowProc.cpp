/*
 * Routes the window's messages into the game's shared state. Moves update the stored window
 * position and the mouse's pin point; key messages set the keys table; button and wheel messages
 * go to the mouse. Losing focus or a screen-saver request pauses only while driving, and closing
 * or minimising sets the quit flag. Unhandled messages, and mouse buttons after the mouse has seen
 * them, reach DefWindowProcA.
 */
#include "engine/Mouse.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"

namespace {

// The pin point is the screen centre offset by the window position, e.g. an 800x600 screen at
// (100, 50) pins at (500, 350).
void OnMove(LPARAM lParam) {
    settings.windowX = LOWORD(lParam);
    settings.windowY = HIWORD(lParam);
    mouse.width = settings.screenWidth;
    mouse.height = settings.screenHeight;
    mouse.centreX = settings.screenWidth / 2 + settings.windowX;
    mouse.centreY = settings.screenHeight / 2 + settings.windowY;
}

void PauseWhileDriving() {
    if (nextState == STATE_DRIVING) PauseGame();
}

// A key-down that the keyboard's auto-repeat makes is no new press: a handler that
// marked the first press taken (0) would otherwise take the same held key again.
void OnKeyDown(WPARAM key, LPARAM lParam) {
    // Messages arrive while keyboard input is off, and key codes beyond the keys table are
    // dropped, not stored.
    if (!settings.keyboardOn || key >= sizeof keys || (HIWORD(lParam) & KF_REPEAT)) return;
    // Only an idle or released key becomes pressed, so a key whose state a handler has already
    // changed keeps that state.
    if (keys[key] == KEY_IDLE || keys[key] == KEY_RELEASED) keys[key] = KEY_PRESSED;
}

void OnKeyUp(WPARAM key) {
    if (!settings.keyboardOn || key >= sizeof keys) return;
    keys[key] = KEY_RELEASED;
}

} // namespace

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        ResumeGame();
        return 0;
    case WM_MOVE:
        OnMove(lParam);
        return 0;
    case WM_SIZE:
    case WM_SETFOCUS:
        return 0;
    case WM_ACTIVATE:
        if (HIWORD(wParam) != 0) settings.quit = true; // minimised: the game ends
        return 0;
    case WM_KILLFOCUS:
        PauseWhileDriving();
        return 0;
    case WM_CLOSE:
        settings.quit = true;
        return 0;
    case WM_SYSCOMMAND:
        if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) {
            PauseWhileDriving();
            return 0; // refused in every state
        }
        break;
    case WM_KEYDOWN:
        OnKeyDown(wParam, lParam);
        return 0;
    case WM_KEYUP:
        OnKeyUp(wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        // No return here: the default procedure still gets button messages.
        mouse.OnLeftButton(message == WM_LBUTTONDOWN);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        mouse.OnRightButton(message == WM_RBUTTONDOWN);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        mouse.OnMiddleButton(message == WM_MBUTTONDOWN);
        break;
    case WM_MOUSEWHEEL:
        // One notch is 120, and integer division drops partial turns: 240 gives 2, -120 gives -1,
        // 60 gives 0.
        mouse.OnWheel(GET_WHEEL_DELTA_WPARAM(wParam) / 120);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
