// Display devices and the pending full-screen mode, on SDL2. SDL changes the display
// mode itself when a full-screen window is shown, so a "mode change" here only finds
// the mode and keeps it for the next WS_POPUP window.
#include "platform/display.h"

#include <SDL.h>

#include "platform/display_devices.h"
#include "platform/window_record.h"

namespace {

struct PendingMode {
    bool set = false;
    int display = 0;
    SDL_DisplayMode sdlMode{};
    DEVMODEA request{};
};

PendingMode pending;

// Fields the request leaves out keep the desktop's value, as on Windows.
bool FindOfferedMode(int display, const DEVMODEA& request, SDL_DisplayMode* found) {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(display, &desktop) != 0) {
        return false;
    }
    DWORD width = (request.dmFields & DM_PELSWIDTH) ? request.dmPelsWidth : static_cast<DWORD>(desktop.w);
    DWORD height = (request.dmFields & DM_PELSHEIGHT) ? request.dmPelsHeight : static_cast<DWORD>(desktop.h);
    DWORD frequency = (request.dmFields & DM_DISPLAYFREQUENCY) ? request.dmDisplayFrequency : 0;
    int count = SDL_GetNumDisplayModes(display);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, index, &mode) != 0) {
            continue;
        }
        bool sizeMatches = static_cast<DWORD>(mode.w) == width && static_cast<DWORD>(mode.h) == height;
        // A display that reports no refresh rate accepts any.
        bool frequencyMatches =
            frequency == 0 || mode.refresh_rate == 0 || static_cast<DWORD>(mode.refresh_rate) == frequency;
        if (sizeMatches && frequencyMatches) {
            *found = mode;
            found->driverdata = nullptr;
            return true;
        }
    }
    return false;
}

void RestoreDesktopMode() {
    pending = PendingMode{};
    LeaveFullScreenWindows();
}

}  // namespace

bool GetPendingSdlMode(int* display, SDL_DisplayMode* mode) {
    if (!pending.set) {
        return false;
    }
    *display = pending.display;
    *mode = pending.sdlMode;
    return true;
}

LONG ChangeDisplaySettingsExA(LPCSTR deviceName, DEVMODEA* mode, HWND window, DWORD flags, void* param) {
    if (!mode) {
        RestoreDesktopMode();
        return DISP_CHANGE_SUCCESSFUL;
    }
    if (!EnsureVideo()) {
        return DISP_CHANGE_FAILED;
    }
    int display = DisplayIndexOfDeviceName(deviceName);
    SDL_DisplayMode offered{};
    if (display < 0 || !FindOfferedMode(display, *mode, &offered)) {
        return DISP_CHANGE_BADMODE;
    }
    pending.set = true;
    pending.display = display;
    pending.sdlMode = offered;
    pending.request = *mode;
    pending.request.dmDeviceName[CCHDEVICENAME - 1] = '\0';
    return DISP_CHANGE_SUCCESSFUL;
}

LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags) {
    return ChangeDisplaySettingsExA(nullptr, mode, nullptr, flags, nullptr);
}

const DEVMODEA* PendingFullScreenMode() {
    return pending.set ? &pending.request : nullptr;
}
