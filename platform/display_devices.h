// Display devices, their display modes, the primary screen's size and refresh rate,
// on SDL2.
//
// Each SDL display is one device named "\\.\DISPLAY<n>" (n = SDL's display index + 1,
// so "\\.\DISPLAY1" is the primary one); that is the name ChangeDisplaySettingsExA
// takes. The description is SDL's name of the display. Every device is attached to the
// desktop and VGA compatible, the first one primary; none is removable or a mirroring
// driver. A mode's bits per pixel are its bytes per pixel times 8 (32 for the usual
// 24-bit depth), and a refresh rate that the display does not report counts as 60 Hz.
#pragma once

#include "display.h"
#include "win_types.h"

#define DISPLAY_DEVICE_ATTACHED_TO_DESKTOP 0x00000001
#define DISPLAY_DEVICE_PRIMARY_DEVICE 0x00000004
#define DISPLAY_DEVICE_MIRRORING_DRIVER 0x00000008
#define DISPLAY_DEVICE_VGA_COMPATIBLE 0x00000010
#define DISPLAY_DEVICE_REMOVABLE 0x00000020

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1

#define VREFRESH 116

struct DISPLAY_DEVICEA {
    DWORD cb;
    char DeviceName[32];
    char DeviceString[128];
    DWORD StateFlags;
    char DeviceID[128];
    char DeviceKey[128];
};

// Device number `device` of the machine; FALSE past the last one. The device name
// argument must be null (monitors of a device are not listed).
BOOL EnumDisplayDevicesA(LPCSTR device, DWORD deviceNumber, DISPLAY_DEVICEA* record, DWORD flags);
// Mode number `mode` of the named device ("" or null: the primary one); FALSE past the
// last one or for an unknown device. ENUM_CURRENT_SETTINGS gives the desktop mode.
BOOL EnumDisplaySettingsA(LPCSTR deviceName, DWORD modeNumber, DEVMODEA* mode);
// SM_CXSCREEN and SM_CYSCREEN: the primary screen's desktop size in pixels; 0 for any
// other index or without a screen.
int GetSystemMetrics(int index);
// VREFRESH of the screen's device context (GetDC(nullptr)): the primary screen's
// refresh rate in Hz. 0 for any other index or device context.
int GetDeviceCaps(HDC dc, int index);

// The SDL display index that a device name stands for ("" and null: the primary
// display, 0), or -1 when there is no such display.
int DisplayIndexOfDeviceName(LPCSTR deviceName);

// Tests put a made-up machine in place of SDL's displays; null restores SDL's.
struct DisplayDeviceHooks {
    int (*displayCount)();
    // Fills SDL's name of the display; false when there is none.
    bool (*displayName)(int display, char* name, int size);
    // Mode `index` of the display, in the platform's terms; false past the last one.
    bool (*displayMode)(int display, int index, DEVMODEA* mode);
    // The desktop mode of the display.
    bool (*desktopMode)(int display, DEVMODEA* mode);
};
void SetDisplayDeviceHooks(const DisplayDeviceHooks* hooks);
