// The layer's windows, its message queue and the focus: the records that the message
// functions, the SDL event translation, the display and the GL context all look into.
#include <SDL.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/window_record.h"

namespace {

// Owns every record. A handle is the record's raw address, and unique_ptr keeps that address fixed
// while the vector grows. Records stay in creation order, so front() is the oldest window.
std::vector<std::unique_ptr<WindowRecord>> windows;
// Queued messages in arrival order. RemoveWindow purges a window's messages, so none outlives its
// record.
std::deque<MSG> messageQueue;
// May name a removed window. FocusWindow checks it against the live list before handing it out.
HWND focusWindow = nullptr;

// A null window matches every window. Both bounds 0 means no range filter. WM_QUIT passes any
// range but not the window test: with the range WM_KEYFIRST..WM_KEYLAST, a WM_QUIT for that window
// is still taken.
bool MatchesFilter(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window && msg.hwnd != window) {
        return false;
    }
    if ((filterMin == 0 && filterMax == 0) || msg.message == WM_QUIT) {
        return true;
    }
    return msg.message >= filterMin && msg.message <= filterMax;
}

// Returns the first match from the front, so the oldest matching message wins.
std::deque<MSG>::iterator FindQueuedMessage(HWND window, UINT filterMin, UINT filterMax) {
    return std::find_if(messageQueue.begin(), messageQueue.end(), [&](const MSG& msg) {
        return MatchesFilter(msg, window, filterMin, filterMax);
    });
}

}  // namespace

HWND AddWindow(std::unique_ptr<WindowRecord> record) {
    HWND window = record.get();
    windows.push_back(std::move(record));
    return window;
}

// The SDL window is destroyed before erase, because erase frees the record that holds its pointer.
// An unknown handle returns false and leaves the queue and focus untouched.
bool RemoveWindow(HWND window) {
    auto found = std::find_if(windows.begin(), windows.end(),
                              [window](const std::unique_ptr<WindowRecord>& record) { return record.get() == window; });
    if (found == windows.end()) {
        return false;
    }
    SDL_DestroyWindow((*found)->sdlWindow);
    windows.erase(found);
    messageQueue.erase(std::remove_if(messageQueue.begin(), messageQueue.end(),
                                      [window](const MSG& msg) { return msg.hwnd == window; }),
                       messageQueue.end());
    NoteFocusChange(window, false);
    return true;
}

// Compares addresses only and never dereferences the handle, so a stale handle simply gives null.
WindowRecord* FindLiveWindow(HWND window) {
    if (!window) {
        return nullptr;
    }
    for (const auto& record : windows) {
        if (record.get() == window) {
            return record.get();
        }
    }
    return nullptr;
}

// The device context lives inside its window's record, so an HDC matches a record by the address
// of its dc member.
WindowRecord* FindWindowOfDc(HDC dc) {
    if (!dc) {
        return nullptr;
    }
    for (const auto& record : windows) {
        if (&record->dc == dc) {
            return record.get();
        }
    }
    return nullptr;
}

SDL_Window* SdlWindowOf(HWND window) {
    WindowRecord* record = FindLiveWindow(window);
    return record ? record->sdlWindow : nullptr;
}

HWND WindowOfSdlId(Uint32 id) {
    for (const auto& record : windows) {
        if (SDL_GetWindowID(record->sdlWindow) == id) {
            return record.get();
        }
    }
    return nullptr;
}

HWND FocusWindow() {
    return FindLiveWindow(focusWindow) ? focusWindow : nullptr;
}

HWND WindowForUnaddressedEvents() {
    if (HWND focus = FocusWindow()) {
        return focus;
    }
    return windows.empty() ? nullptr : windows.front().get();
}

// A loss clears the focus only when it names the current focus window. A late loss for a window
// that already lost the focus cannot clear a newer one.
void NoteFocusChange(HWND window, bool gained) {
    if (gained) {
        focusWindow = window;
    } else if (focusWindow == window) {
        focusWindow = nullptr;
    }
}

// Flag 0 returns each full-screen SDL window to windowed, and fullScreen is cleared to match.
void LeaveFullScreenWindows() {
    for (const auto& record : windows) {
        if (record->fullScreen) {
            SDL_SetWindowFullscreen(record->sdlWindow, 0);
            record->fullScreen = false;
        }
    }
}

void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Milliseconds since SDL started, from SDL_GetTicks.
    msg.time = SDL_GetTicks();
    messageQueue.push_back(msg);
}

// Copies the message out. When remove is false, the message stays queued for a later call.
bool TakeQueuedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    auto found = FindQueuedMessage(window, filterMin, filterMax);
    if (found == messageQueue.end()) {
        return false;
    }
    *msg = *found;
    if (remove) {
        messageQueue.erase(found);
    }
    return true;
}
