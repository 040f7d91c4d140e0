// SDL events to window messages, appended to the layer's message queue.
#include <SDL.h>

#include <algorithm>

#include "platform/messages.h"
#include "platform/window_record.h"

namespace {

// Input events name the focus window, or 0 when SDL knows none. A non-zero id that
// matches no record is a window already replaced or destroyed: its events are stale.
HWND InputTarget(Uint32 id) {
    // An id of 0 goes to the layer's chosen default window; any other id must match a live record.
    return id == 0 ? WindowForUnaddressedEvents() : WindowOfSdlId(id);
}

void TranslateWindowEvent(const SDL_WindowEvent& event) {
    HWND window = WindowOfSdlId(event.windowID);
    // Window events for unknown or destroyed windows are dropped.
    if (!window) {
        return;
    }
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            QueueMessage(window, WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // WM_SIZE comes first, then WM_ACTIVATE with high word 1, the non-zero minimised flag
            // the game checks.
            QueueMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
            QueueMessage(window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The focus record changes when the event is translated, ahead of the queued message
            // being taken.
            NoteFocusChange(window, false);
            QueueMessage(window, WM_KILLFOCUS, 0, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            NoteFocusChange(window, true);
            QueueMessage(window, WM_SETFOCUS, 0, 0);
            break;
        case SDL_WINDOWEVENT_MOVED:
            // data1 and data2 are the window's new position, packed into the low and high words.
            QueueMessage(window, WM_MOVE, 0, MAKELPARAM(event.data1, event.data2));
            break;
        default:
            break;
    }
}

// Repeat count 1; bit 30 marks an auto-repeat, bit 31 a release.
LPARAM KeyLParam(bool down, bool repeat) {
    // Example: an auto-repeat down gives 0x40000001, and any release gives 0x80000001.
    DWORD bits = 1;
    if (repeat) {
        bits |= static_cast<DWORD>(KF_REPEAT) << 16;
    }
    if (!down) {
        bits |= 1u << 31;
    }
    return static_cast<LPARAM>(bits);
}

void TranslateKeyEvent(const SDL_KeyboardEvent& event) {
    HWND window = InputTarget(event.windowID);
    int virtualKey = VirtualKeyFromSdlKey(event.keysym.sym);
    // Keys with no virtual-key code, and keys whose window is gone, produce nothing.
    if (!window || virtualKey == 0) {
        return;
    }
    bool down = event.type == SDL_KEYDOWN;
    // Alt, F10, or any key while Alt is held becomes a system key message.
    bool system = virtualKey == VK_MENU || virtualKey == VK_F10 || (event.keysym.mod & KMOD_ALT) != 0;
    UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    QueueMessage(window, message, static_cast<WPARAM>(virtualKey), KeyLParam(down, event.repeat != 0));
}

void TranslateButtonEvent(const SDL_MouseButtonEvent& event) {
    HWND window = InputTarget(event.windowID);
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    UINT message;
    switch (event.button) {
        case SDL_BUTTON_LEFT:
            message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            break;
        case SDL_BUTTON_MIDDLE:
            message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
            break;
        case SDL_BUTTON_RIGHT:
            message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            break;
        // Other buttons, such as the side buttons, are ignored.
        default:
            return;
    }
    if (window) {
        QueueMessage(window, message, 0, MAKELPARAM(event.x, event.y));
    }
}

void TranslateWheelEvent(const SDL_MouseWheelEvent& event) {
    HWND window = InputTarget(event.windowID);
    // A flipped wheel is negated so that positive always means away from the user.
    long notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -static_cast<long>(event.y) : event.y;
    if (!window || notches == 0) {
        return;
    }
    // The delta must fit the signed high word.
    long delta = std::clamp(notches * 120L, -32768L, 32767L);
    QueueMessage(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<short>(delta)), 0);
}

void TranslateMotionEvent(const SDL_MouseMotionEvent& event) {
    HWND window = InputTarget(event.windowID);
    if (window) {
        QueueMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(event.x, event.y));
    }
}

void TranslateSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // A quit request with no default window is dropped.
            if (HWND window = WindowForUnaddressedEvents()) {
                QueueMessage(window, WM_CLOSE, 0, 0);
            }
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKeyEvent(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButtonEvent(event.button);
            break;
        case SDL_MOUSEWHEEL:
            TranslateWheelEvent(event.wheel);
            break;
        case SDL_MOUSEMOTION:
            TranslateMotionEvent(event.motion);
            break;
        default:
            break;
    }
}

}  // namespace

// Pumps once and then takes only what is already waiting, so a steady stream of
// events cannot keep PeekMessageA from returning.
void TranslateWaitingSdlEvents() {
    // With SDL video not initialised there are no events to read, so nothing is queued.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    SDL_PumpEvents();
    SDL_Event events[64];
    int count;
    // Reads in batches of 64 until SDL reports none left; a negative error count also ends the
    // loop.
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < count; ++i) {
            TranslateSdlEvent(events[i]);
        }
    }
}
