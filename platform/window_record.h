// The records behind HWND and HDC, shared by the window, display and GL context code
// of the platform layer, and the calls between its files. The sections below are in
// layer order: a file calls only the files of the sections above its own (and the GL
// context, font and cursor files, which offer nothing here, call any of them), so no
// two files call each other. The game never includes this; tests may, to reach the SDL
// window under a handle.
#pragma once

#include <SDL.h>

#include <memory>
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

// video.cpp
// Starts SDL's video subsystem the first time it is needed.
bool EnsureVideo();
// Shows or hides SDL's cursor as the ShowCursor counter says.
void ApplyCursorVisibility();

// window_list.cpp
// Takes over a new window's record; its address is the window's handle.
HWND AddWindow(std::unique_ptr<WindowRecord> record);
// Destroys the SDL window, forgets the record, its queued messages and its focus.
bool RemoveWindow(HWND window);
// The record of a window that exists, or null (never dereferences an unknown handle).
WindowRecord* FindLiveWindow(HWND window);
// The window whose own device context this is, or null.
WindowRecord* FindWindowOfDc(HDC dc);
SDL_Window* SdlWindowOf(HWND window);
// The window with that SDL id, or null when it is gone.
HWND WindowOfSdlId(Uint32 id);
// The window that has the focus, or null.
HWND FocusWindow();
// Where an event that names no window goes: the focus window, else the oldest one.
HWND WindowForUnaddressedEvents();
void NoteFocusChange(HWND window, bool gained);
// Every full-screen window goes back to windowed (the desktop mode).
void LeaveFullScreenWindows();
void QueueMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The first queued message for that window and filter (as PeekMessageA filters), if any.
bool TakeQueuedMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove);

// sdl_events.cpp
// Turns the SDL events waiting now into queued messages; never waits.
void TranslateWaitingSdlEvents();

// display_devices.cpp
// The screen's device context (GetDC without a window), or null without a screen.
HDC ScreenDeviceContext();

// painting.cpp
// Whether the context is one of painting.cpp's paint or memory contexts.
bool IsPaintingContext(HDC dc);
// SelectObject into one of them.
HGDIOBJ SelectIntoPaintingContext(HDC dc, HGDIOBJ object);
// Whether the object is a bitmap of LoadBitmapA; DeleteObject for one.
bool IsBitmapObject(HGDIOBJ object);
BOOL DeleteBitmapObject(HGDIOBJ object);

// display.cpp
// The display and SDL mode a successful ChangeDisplaySettingsExA left pending.
bool GetPendingSdlMode(int* display, SDL_DisplayMode* mode);

// messages.cpp
// A new SDL window from the record's title, position, size, full-screen mode and shown
// state, with the GL attributes that are set now. Null when SDL cannot make one.
SDL_Window* MakeSdlWindow(const WindowRecord& record);
