// Window classes, windows and the message queue, on SDL2.
#include "platform/messages.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_record.h"

namespace {

struct WindowClass {
    WORD atom;
    WNDPROC procedure;
};

std::map<std::string, WindowClass> windowClasses;
WORD nextClassAtom = 0xC000;
std::vector<std::unique_ptr<WindowRecord>> windows;
std::deque<MSG> messageQueue;
HWND focusWindow = nullptr;

// Only their addresses matter: stable non-null handles.
char programModule;
char systemIcon;
char systemCursor;

// Names below 0x10000 are integer resource ids, not strings, and must not be read.
bool IsStringName(LPCSTR name) {
    return reinterpret_cast<uintptr_t>(name) >= 0x10000;
}

const WindowClass* FindClass(LPCSTR name) {
    if (!IsStringName(name)) {
        return nullptr;
    }
    auto found = windowClasses.find(name);
    return found == windowClasses.end() ? nullptr : &found->second;
}

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = FindLiveWindow(window);
    if (!record || !record->procedure) {
        return 0;
    }
    return record->procedure(window, message, wParam, lParam);
}

void ForgetQueuedMessagesOf(HWND window) {
    messageQueue.erase(std::remove_if(messageQueue.begin(), messageQueue.end(),
                                      [window](const MSG& msg) { return msg.hwnd == window; }),
                       messageQueue.end());
}

bool MatchesFilter(const MSG& msg, HWND window, UINT filterMin, UINT filterMax) {
    if (window && msg.hwnd != window) {
        return false;
    }
    if ((filterMin == 0 && filterMax == 0) || msg.message == WM_QUIT) {
        return true;
    }
    return msg.message >= filterMin && msg.message <= filterMax;
}

std::deque<MSG>::iterator FindQueuedMessage(HWND window, UINT filterMin, UINT filterMax) {
    return std::find_if(messageQueue.begin(), messageQueue.end(), [&](const MSG& msg) {
        return MatchesFilter(msg, window, filterMin, filterMax);
    });
}

}  // namespace

void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = SDL_GetTicks();
    messageQueue.push_back(msg);
}

HWND WindowOfSdlId(Uint32 id) {
    for (const auto& record : windows) {
        if (SDL_GetWindowID(record->sdlWindow) == id) {
            return record.get();
        }
    }
    return nullptr;
}

HWND WindowForUnaddressedEvents() {
    if (FindLiveWindow(focusWindow)) {
        return focusWindow;
    }
    return windows.empty() ? nullptr : windows.front().get();
}

void NoteFocusChange(HWND window, bool gained) {
    if (gained) {
        focusWindow = window;
    } else if (focusWindow == window) {
        focusWindow = nullptr;
    }
}

bool EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return true;
    }
    // SDL keeps the screen saver off by default, which the game wants.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
        return false;
    }
    ApplyCursorVisibility();
    return true;
}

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

SDL_Window* MakeSdlWindow(const WindowRecord& record) {
    Uint32 flags = SDL_WINDOW_OPENGL | (record.shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (record.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN;
    }
    SDL_Window* window =
        SDL_CreateWindow(record.title.c_str(), record.x, record.y, record.width, record.height, flags);
    if (!window) {
        return nullptr;
    }
    if (record.fullScreen && SDL_SetWindowDisplayMode(window, &record.fullScreenMode) != 0) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return window;
}

void LeaveFullScreenWindows() {
    for (const auto& record : windows) {
        if (record->fullScreen) {
            SDL_SetWindowFullscreen(record->sdlWindow, 0);
            record->fullScreen = false;
        }
    }
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    return moduleName ? nullptr : reinterpret_cast<HMODULE>(&programModule);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    return (!instance && name == IDI_WINLOGO) ? &systemIcon : nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return (!instance && name == IDC_ARROW) ? &systemCursor : nullptr;
}

WORD RegisterClassA(const WNDCLASSA* windowClass) {
    if (!windowClass || !windowClass->lpfnWndProc || !IsStringName(windowClass->lpszClassName) ||
        FindClass(windowClass->lpszClassName) || nextClassAtom == 0 || !EnsureVideo()) {
        return 0;
    }
    WORD atom = nextClassAtom++;
    windowClasses[windowClass->lpszClassName] = WindowClass{atom, windowClass->lpfnWndProc};
    return atom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
    if (!FindClass(className)) {
        return FALSE;
    }
    windowClasses.erase(className);
    return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    return rect ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    const WindowClass* windowClass = FindClass(className);
    if (!windowClass || !EnsureVideo()) {
        return nullptr;
    }
    auto record = std::make_unique<WindowRecord>();
    record->procedure = windowClass->procedure;
    record->title = windowName ? windowName : "";
    record->x = x;
    record->y = y;
    record->width = width;
    record->height = height;
    record->dc.window = record.get();
    int display = 0;
    if ((style & WS_POPUP) && GetPendingSdlMode(&display, &record->fullScreenMode)) {
        record->fullScreen = true;
        record->x = static_cast<int>(SDL_WINDOWPOS_UNDEFINED_DISPLAY(display));
        record->y = record->x;
    }
    record->sdlWindow = MakeSdlWindow(*record);
    if (!record->sdlWindow) {
        std::fprintf(stderr, "SDL window could not be made: %s\n", SDL_GetError());
        return nullptr;
    }
    HWND window = record.get();
    windows.push_back(std::move(record));
    SendToWindow(window, WM_CREATE, 0, 0);
    // The window procedure may have destroyed the window already.
    return FindLiveWindow(window);
}

BOOL DestroyWindow(HWND window) {
    auto found = std::find_if(windows.begin(), windows.end(),
                              [window](const std::unique_ptr<WindowRecord>& record) { return record.get() == window; });
    if (found == windows.end()) {
        return FALSE;
    }
    SDL_DestroyWindow((*found)->sdlWindow);
    windows.erase(found);
    ForgetQueuedMessagesOf(window);
    NoteFocusChange(window, false);
    return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
    WindowRecord* record = FindLiveWindow(window);
    if (!record) {
        return FALSE;
    }
    BOOL wasShown = record->shown ? TRUE : FALSE;
    if (command == SW_HIDE) {
        SDL_HideWindow(record->sdlWindow);
        record->shown = false;
    } else if (command == SW_SHOW) {
        SDL_ShowWindow(record->sdlWindow);
        record->shown = true;
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(record->sdlWindow, &x, &y);
        SendToWindow(window, WM_MOVE, 0, MAKELPARAM(x, y));
        SendToWindow(window, WM_ACTIVATE, WA_ACTIVE, 0);
    }
    return wasShown;
}

BOOL SetForegroundWindow(HWND window) {
    WindowRecord* record = FindLiveWindow(window);
    if (!record) {
        return FALSE;
    }
    SDL_RaiseWindow(record->sdlWindow);
    return TRUE;
}

HWND SetFocus(HWND window) {
    WindowRecord* record = FindLiveWindow(window);
    if (!record) {
        return nullptr;
    }
    HWND previous = FindLiveWindow(focusWindow);
    // X refuses the focus for a window that is not shown; the message still follows.
    SDL_SetWindowInputFocus(record->sdlWindow);
    NoteFocusChange(window, true);
    SendToWindow(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage) {
    if (!msg) {
        return FALSE;
    }
    auto found = FindQueuedMessage(window, filterMin, filterMax);
    if (found == messageQueue.end()) {
        TranslateWaitingSdlEvents();
        found = FindQueuedMessage(window, filterMin, filterMax);
    }
    if (found == messageQueue.end()) {
        return FALSE;
    }
    *msg = *found;
    if (removeMessage & PM_REMOVE) {
        messageQueue.erase(found);
    }
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) {
        return FALSE;
    }
    switch (msg->message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return TRUE;
        default:
            return FALSE;
    }
}

LRESULT DispatchMessageA(const MSG* msg) {
    return msg ? SendToWindow(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        DestroyWindow(window);
    } else if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        SendToWindow(window, WM_CLOSE, 0, 0);
    }
    return 0;
}

// A null window posts to the thread's own queue, as on Windows.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !FindLiveWindow(window)) {
        return FALSE;
    }
    QueueMessage(window, message, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    QueueMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}
