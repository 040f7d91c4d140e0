// The records behind HWND and HDC, shared by the window, display and GL context code
// of the platform layer. The game never includes this; tests may, to reach the SDL
// window under a handle.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/glcontext.h"
#include "platform/messages.h"

// The GL attributes a window's SDL window was made with. SDL reads them again when a
// context is created, so they are applied once more then.
struct GlAttributes {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
    int accumRed;
    int accumGreen;
    int accumBlue;
    int accumAlpha;
    int doubleBuffer;
};

// Each window has exactly one device context (CS_OWNDC), living inside its record.
struct DeviceContextRecord {
    WindowRecord* window = nullptr;
    bool hasPixelFormat = false;
    GlAttributes attributes{};
    PIXELFORMATDESCRIPTOR described{};
};

struct WindowRecord {
    SDL_Window* sdlWindow = nullptr;
    WNDPROC procedure = nullptr;
    // What the SDL window is made from, kept so it can be made again with other GL
    // attributes.
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool shown = false;
    bool fullScreen = false;
    SDL_DisplayMode fullScreenMode{};
    DeviceContextRecord dc;
};

// Starts SDL's video subsystem the first time it is needed.
bool EnsureVideo();

// The record of a window that exists, or null (never dereferences an unknown handle).
WindowRecord* FindLiveWindow(HWND window);
// The window whose own device context this is, or null.
WindowRecord* FindWindowOfDc(HDC dc);
SDL_Window* SdlWindowOf(HWND window);

// A new SDL window from the record's title, position, size, full-screen mode and shown
// state, with the GL attributes that are set now. Null when SDL cannot make one.
SDL_Window* MakeSdlWindow(const WindowRecord& record);

// The message queue, for the SDL event translation.
void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window with that SDL id, or null when it is gone.
HWND WindowOfSdlId(Uint32 id);
// Where an event that names no window goes: the focus window, else the oldest one.
HWND WindowForUnaddressedEvents();
void NoteFocusChange(HWND window, bool gained);
// Turns the SDL events waiting now into queued messages; never waits.
void TranslateWaitingSdlEvents();

// Shows or hides SDL's cursor as the ShowCursor counter says.
void ApplyCursorVisibility();

// Every full-screen window goes back to windowed (the desktop mode).
void LeaveFullScreenWindows();

// The display and SDL mode a successful ChangeDisplaySettingsExA left pending.
bool GetPendingSdlMode(int* display, SDL_DisplayMode* mode);
