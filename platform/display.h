// Display devices and full-screen display modes, on SDL2.
#pragma once

#include "win_types.h"

#define CCHDEVICENAME 32
#define CCHFORMNAME 32

#define DM_BITSPERPEL 0x00040000
#define DM_PELSWIDTH 0x00080000
#define DM_PELSHEIGHT 0x00100000
#define DM_DISPLAYFREQUENCY 0x00400000

#define CDS_FULLSCREEN 0x00000004

#define DISP_CHANGE_SUCCESSFUL 0
#define DISP_CHANGE_FAILED (-1)
#define DISP_CHANGE_BADMODE (-2)

#define ENUM_CURRENT_SETTINGS (static_cast<DWORD>(-1))

// The fields of a display mode that the programs use; dmSize is 156 as on Windows.
struct DEVMODEA {
    char dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
};

// Asks for a temporary full-screen mode on the named display ("" or null: the primary
// one; otherwise a device name as EnumDisplayDevicesA gives it). It succeeds when that
// display offers the width and height (and the frequency, when one is given and the
// display reports frequencies); the next WS_POPUP window then opens full screen in
// that mode. A null mode restores the desktop mode.
LONG ChangeDisplaySettingsExA(LPCSTR deviceName, DEVMODEA* mode, HWND window, DWORD flags, void* param);
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags);

// The mode that a successful ChangeDisplaySettingsExA left pending or active, or null.
const DEVMODEA* PendingFullScreenMode();
