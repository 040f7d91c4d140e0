// Window classes, window creation, showing and focus, and the message functions, on
// SDL2. The records of the windows and the queue itself live in window_list.cpp.
#include "platform/messages.h"

#include <SDL.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/window_record.h"

namespace {

// The atom is what RegisterClassA returns. The procedure is copied into each window made from the
// class.
struct WindowClass {
    WORD atom;
    WNDPROC procedure;
};

// Keyed by the class name's text, so lookups are exact and case-sensitive.
std::map<std::string, WindowClass> windowClasses;
// Atoms count up from 0xC000. After 0xFFFF the counter wraps to 0, and RegisterClassA then refuses
// every class.
WORD nextClassAtom = 0xC000;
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

// A message to an unknown or destroyed window, or to one without a procedure, is dropped and
// answers 0.
LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = FindLiveWindow(window);
    if (!record || !record->procedure) {
        return 0;
    }
    return record->procedure(window, message, wParam, lParam);
}

}  // namespace

SDL_Window* MakeSdlWindow(const WindowRecord& record) {
    // Used both at creation and by SetPixelFormat, so a rebuilt window keeps its title, position,
    // size, visibility and full-screen mode.
    Uint32 flags = SDL_WINDOW_OPENGL | (record.shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    if (record.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN;
    }
    SDL_Window* window =
        SDL_CreateWindow(record.title.c_str(), record.x, record.y, record.width, record.height, flags);
    if (!window) {
        return nullptr;
    }
    // A full-screen window whose mode cannot be set is destroyed, so the caller sees a failure
    // rather than a window in the wrong mode.
    if (record.fullScreen && SDL_SetWindowDisplayMode(window, &record.fullScreenMode) != 0) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return window;
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
    // Only the program's own module, asked for with a null name, is known.
    return moduleName ? nullptr : reinterpret_cast<HMODULE>(&programModule);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
    // Known only by pointer identity with IDI_WINLOGO and a null instance.
    return (!instance && name == IDI_WINLOGO) ? &systemIcon : nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return (!instance && name == IDC_ARROW) ? &systemCursor : nullptr;
}

WORD RegisterClassA(const WNDCLASSA* windowClass) {
    // Refuses a missing procedure, an integer name, a name already registered or an exhausted atom
    // counter. It also fails if video cannot be started.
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
    // No frame or menu space is added; the rectangle is left as given, so the window size equals
    // the client size.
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
    // The DC points back at its own window, which lets FindWindowOfDc go from a DC to its window.
    record->dc.window = record.get();
    int display = 0;
    // A popup with a pending full-screen mode becomes full-screen on that mode's display. Its
    // position is the display's undefined-position value, so SDL places it on that display.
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
    HWND window = AddWindow(std::move(record));
    // WM_CREATE is sent only after AddWindow has listed the window, so the procedure can already
    // use the handle.
    SendToWindow(window, WM_CREATE, 0, 0);
    // The window procedure may have destroyed the window already.
    return FindLiveWindow(window);
}

BOOL DestroyWindow(HWND window) {
    return RemoveWindow(window) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
    WindowRecord* record = FindLiveWindow(window);
    if (!record) {
        return FALSE;
    }
    // Reports the visibility before the call, as Windows does. Commands other than SW_HIDE and
    // SW_SHOW change nothing but still report it.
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
        // MAKELPARAM puts x in the low word and y in the high word.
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
    HWND previous = FocusWindow();
    // X refuses the focus for a window that is not shown; the message still follows.
    SDL_SetWindowInputFocus(record->sdlWindow);
    // Focus is recorded before WM_SETFOCUS, so GetFocus inside the handler already returns the new
    // window.
    NoteFocusChange(window, true);
    SendToWindow(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() {
    return FocusWindow();
}

BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage) {
    if (!msg) {
        return FALSE;
    }
    bool remove = (removeMessage & PM_REMOVE) != 0;
    // The queue is read first. SDL events are translated only when nothing in the queue matches,
    // and then the queue is read again.
    if (TakeQueuedMessage(msg, window, filterMin, filterMax, remove)) {
        return TRUE;
    }
    TranslateWaitingSdlEvents();
    return TakeQueuedMessage(msg, window, filterMin, filterMax, remove) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) {
        return FALSE;
    }
    // Key messages answer TRUE, but no character messages are queued.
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
    // Queued for later delivery through PeekMessageA and DispatchMessageA; the procedure is not
    // called now.
    QueueMessage(window, message, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    // The exit code travels in wParam, and the message goes to the thread's queue.
    QueueMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}
