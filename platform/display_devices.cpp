// Display devices and their modes, from SDL's displays (or a test's made-up ones).
#include "platform/display_devices.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window_record.h"

namespace {

// The prefix of every device name. EnumDisplayDevicesA appends the one-based display number to it,
// and DisplayIndexOfDeviceName checks for it before reading that number back.
const char deviceNamePrefix[] = "\\\\.\\DISPLAY";
// What a display that does not report its refresh rate is taken to run at.
const DWORD unknownRefreshRate = 60;

// Set by SetDisplayDeviceHooks. While it is null, Displays() answers from SDL. Only the pointer is
// kept, so the table passed in must stay alive while it is in use.
const DisplayDeviceHooks* activeHooks = nullptr;

// The screen's device context: a token that GetDeviceCaps recognises.
DeviceContextRecord screenDc;

// Counts storage bits, not colour depth, so padding bytes in a pixel are counted too.
DWORD BitsPerPixel(Uint32 format) {
    return static_cast<DWORD>(SDL_BYTESPERPIXEL(format)) * 8;
}

// Marks all four fields as set, because each one is filled here. dmDeviceName and dmSize are left
// to StampMode. A refresh rate of 0 or below becomes unknownRefreshRate.
void FillMode(const SDL_DisplayMode& sdlMode, DEVMODEA* mode) {
    mode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    mode->dmBitsPerPel = BitsPerPixel(sdlMode.format);
    mode->dmPelsWidth = static_cast<DWORD>(sdlMode.w);
    mode->dmPelsHeight = static_cast<DWORD>(sdlMode.h);
    mode->dmDisplayFlags = 0;
    mode->dmDisplayFrequency = sdlMode.refresh_rate > 0 ? static_cast<DWORD>(sdlMode.refresh_rate) : unknownRefreshRate;
}

// Starts SDL video on first use through EnsureVideo. A failed start and a negative count from SDL
// both read as zero displays, so callers see an empty machine rather than an error.
int SdlDisplayCount() {
    if (!EnsureVideo()) return 0;
    const int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
}

// Never fails. An empty or missing SDL name becomes "Display n" with n one-based, and snprintf
// cuts a long name to size - 1 characters.
bool SdlDisplayName(int display, char* name, int size) {
    const char* sdlName = SDL_GetDisplayName(display);
    if (sdlName && sdlName[0])
        std::snprintf(name, static_cast<size_t>(size), "%s", sdlName);
    else
        std::snprintf(name, static_cast<size_t>(size), "Display %d", display + 1);
    return true;
}

// Checks the index against SDL's mode count before asking SDL. A negative index, or one past the
// end, gives false without calling SDL_GetDisplayMode.
bool SdlDisplayMode(int display, int index, DEVMODEA* mode) {
    SDL_DisplayMode sdlMode{};
    if (index < 0 || index >= SDL_GetNumDisplayModes(display) || SDL_GetDisplayMode(display, index, &sdlMode) != 0)
        return false;
    FillMode(sdlMode, mode);
    return true;
}

bool SdlDesktopMode(int display, DEVMODEA* mode) {
    SDL_DisplayMode sdlMode{};
    if (SDL_GetDesktopDisplayMode(display, &sdlMode) != 0) return false;
    FillMode(sdlMode, mode);
    return true;
}

// The default hook table, used whenever no test table is set.
const DisplayDeviceHooks sdlDisplays = {SdlDisplayCount, SdlDisplayName, SdlDisplayMode, SdlDesktopMode};

const DisplayDeviceHooks& Displays() {
    return activeHooks ? *activeHooks : sdlDisplays;
}

// The mode record's own identification, as Windows fills it.
void StampMode(LPCSTR deviceName, DEVMODEA* mode) {
    // Runs after the hooks have filled the mode, so a test's made-up modes get the same
    // identification. It stores the name the caller passed (empty for null), not the resolved
    // device name.
    std::snprintf(mode->dmDeviceName, sizeof mode->dmDeviceName, "%s", deviceName ? deviceName : "");
    mode->dmSize = 156;
}

// Display 0 is the primary one. With no displays, the desktop mode is never asked for.
bool PrimaryDesktopMode(DEVMODEA* mode) {
    return Displays().displayCount() > 0 && Displays().desktopMode(0, mode);
}

} // namespace

void SetDisplayDeviceHooks(const DisplayDeviceHooks* hooks) {
    activeHooks = hooks;
}

// Reads the one-based number after the prefix. For example, the prefix followed by "2", with two
// displays, gives strtol 2 and a result of 1. A first digit outside 1 to 9 rules out 0, signs and
// leading zeros. Trailing characters, or a number above the count, give -1.
int DisplayIndexOfDeviceName(LPCSTR deviceName) {
    const int count = Displays().displayCount();
    if (!deviceName || deviceName[0] == '\0') return count > 0 ? 0 : -1;
    const size_t prefixLength = sizeof deviceNamePrefix - 1;
    if (std::strncmp(deviceName, deviceNamePrefix, prefixLength) != 0) return -1;
    const char* digits = deviceName + prefixLength;
    if (*digits < '1' || *digits > '9') return -1;
    char* end = nullptr;
    const long number = std::strtol(digits, &end, 10);
    if (*end != '\0' || number > count) return -1;
    return static_cast<int>(number) - 1;
}

BOOL EnumDisplayDevicesA(LPCSTR device, DWORD deviceNumber, DISPLAY_DEVICEA* record, DWORD flags) {
    // Only the top-level device list is served, so a non-null device name fails. cb is saved
    // across the memset because the caller sets it before the call. DeviceID and DeviceKey stay
    // empty.
    if (device || !record) return FALSE;
    const int count = Displays().displayCount();
    // Comparing as DWORD keeps a huge deviceNumber from turning into a negative int index.
    if (deviceNumber >= static_cast<DWORD>(count)) return FALSE;
    const int display = static_cast<int>(deviceNumber);
    const DWORD size = record->cb;
    std::memset(record, 0, sizeof *record);
    record->cb = size;
    std::snprintf(record->DeviceName, sizeof record->DeviceName, "%s%d", deviceNamePrefix, display + 1);
    if (!Displays().displayName(display, record->DeviceString, sizeof record->DeviceString))
        std::snprintf(record->DeviceString, sizeof record->DeviceString, "Display %d", display + 1);
    record->StateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | DISPLAY_DEVICE_VGA_COMPATIBLE;
    if (display == 0) record->StateFlags |= DISPLAY_DEVICE_PRIMARY_DEVICE;
    return TRUE;
}

BOOL EnumDisplaySettingsA(LPCSTR deviceName, DWORD modeNumber, DEVMODEA* mode) {
    if (!mode) return FALSE;
    const int display = DisplayIndexOfDeviceName(deviceName);
    if (display < 0) return FALSE;
    // Mode numbers at or above 0x7fffffff, other than ENUM_CURRENT_SETTINGS, are refused before
    // the cast to int, so they can never become negative.
    const bool found = modeNumber == ENUM_CURRENT_SETTINGS
                           ? Displays().desktopMode(display, mode)
                           : modeNumber < 0x7fffffffu && Displays().displayMode(display, static_cast<int>(modeNumber), mode);
    if (!found) return FALSE;
    StampMode(deviceName, mode);
    return TRUE;
}

int GetSystemMetrics(int index) {
    DEVMODEA desktop{};
    // Both metrics come from the primary display's desktop mode, never from a pending full-screen
    // mode.
    if ((index != SM_CXSCREEN && index != SM_CYSCREEN) || !PrimaryDesktopMode(&desktop)) return 0;
    return static_cast<int>(index == SM_CXSCREEN ? desktop.dmPelsWidth : desktop.dmPelsHeight);
}

int GetDeviceCaps(HDC dc, int index) {
    DEVMODEA desktop{};
    // Only the screen token handed out by ScreenDeviceContext is recognised; any window's context
    // gives 0.
    if (dc != &screenDc || index != VREFRESH || !PrimaryDesktopMode(&desktop)) return 0;
    return static_cast<int>(desktop.dmDisplayFrequency);
}

HDC ScreenDeviceContext() {
    // Null when no display exists, so later GetDeviceCaps calls get 0.
    return Displays().displayCount() > 0 ? &screenDc : nullptr;
}
