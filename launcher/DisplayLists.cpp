/*
 * Fills the dialog's display-device and video-mode lists and keeps gpu and formatai in step with
 * them, so that list entry i and record i describe the same device or mode. ListDisplayDevices
 * must run first, because GautiFormatus reads the selected device and enumerates only that
 * device's modes. GautiFormatus runs again whenever the device selection changes. Both functions
 * preselect an entry from the saved settings in nustatymai.
 */
#include "launcher/DisplayLists.h"

#include "launcher/ErrorBox.h"
#include "launcher/Resource.h"
#include "launcher/SettingsValues.h"
#include "platform/dialog.h"
#include "platform/glcontext.h"

namespace launcher {

DISPLAY_DEVICEA gpu[maxDisplayDevices];
int gpuSk = 0;
DEVMODEA formatai[maxModes];
int formatuSk = 0;

namespace {

// Every mode-list message goes to the IDC_VIDEO_MODE combo box.
LRESULT ModeList(HWND dlg, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessageA(dlg, IDC_VIDEO_MODE, message, wParam, lParam);
}

// Both the adapter description and the device name must match. SameName compares against the name
// as CopyName would have shortened it, so a name cut to 63 bytes when saved still matches.
bool IsSavedDevice(const DISPLAY_DEVICEA& device) {
    return SameName(device.DeviceString, nustatymai.gpuPav) && SameName(device.DeviceName, nustatymai.gpuStr);
}

// The only report of a device without usable modes.
void ReportNoModes(const DISPLAY_DEVICEA& device) {
    if (device.StateFlags & DISPLAY_DEVICE_REMOVABLE) Klaida("This device is removable");
    if (!(device.StateFlags & DISPLAY_DEVICE_VGA_COMPATIBLE)) Klaida("This device is not VGA compatible");
}

} // namespace

// Example: 1280x1024 at 32 bits and 60 Hz passes; 1024x1280 fails as taller than wide, and 800x600
// at 8 bits fails on depth.
bool IsUsableMode(const DEVMODEA& mode) {
    return mode.dmBitsPerPel >= 16 && mode.dmPelsWidth >= 640 && mode.dmPelsHeight >= 480 &&
           mode.dmPelsWidth > mode.dmPelsHeight && mode.dmDisplayFrequency >= 50;
}

// out needs room for nameSize bytes, since Formatuoti is bounded by that size.
void DevModeStr(char* out, DEVMODEA mode) {
    Formatuoti(out, nameSize, "%dx%dx%d@%d", static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight),
               static_cast<int>(mode.dmBitsPerPel), static_cast<int>(mode.dmDisplayFrequency));
}

void ListDisplayDevices(HWND dlg) {
    gpuSk = 0;
    int primary = -1;
    int saved = -1;
    // The enumeration index n and the slot gpuSk advance separately. A skipped mirroring driver
    // leaves its slot to be overwritten by the next device, so the array has no gaps.
    for (DWORD n = 0; gpuSk < maxDisplayDevices; ++n) {
        DISPLAY_DEVICEA& device = gpu[gpuSk];
        if (!EnumDisplayDevicesA(nullptr, n, &device, 0)) break;
        if (device.StateFlags & DISPLAY_DEVICE_MIRRORING_DRIVER) continue;
        SendDlgItemMessageA(dlg, IDC_DISPLAY_DEVICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(device.DeviceString));
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) primary = gpuSk;
        if (IsSavedDevice(device)) saved = gpuSk;
        ++gpuSk;
    }
    // Example: with the primary device at 0 and the saved one at 1, entry 1 is selected; with no
    // saved match, entry 0; with neither, the first entry.
    const int chosen = saved >= 0 ? saved : primary >= 0 ? primary : 0;
    SendDlgItemMessageA(dlg, IDC_DISPLAY_DEVICE, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

void GautiFormatus(HWND dlg) {
    const int d = static_cast<int>(SendDlgItemMessageA(dlg, IDC_DISPLAY_DEVICE, CB_GETCURSEL, 0, 0));
    ModeList(dlg, CB_RESETCONTENT);
    formatuSk = 0;
    // No device (none listed, or none selected): nothing to list and nothing to report.
    if (d < 0 || d >= gpuSk) return;
    // Slots are reused the same way: a rejected mode is overwritten by the next one. Enumeration
    // stops at 256 kept modes or when the driver has no more.
    for (DWORD m = 0; formatuSk < maxModes; ++m) {
        DEVMODEA& mode = formatai[formatuSk];
        // dmSize must be set before each EnumDisplaySettingsA call, because the call fills the
        // whole record.
        mode.dmSize = sizeof(DEVMODEA);
        if (!EnumDisplaySettingsA(gpu[d].DeviceName, m, &mode)) break;
        if (!IsUsableMode(mode)) continue;
        char text[nameSize];
        DevModeStr(text, mode);
        ModeList(dlg, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        ++formatuSk;
    }
    // Only removable or non-VGA devices get a message; any other device without a usable mode
    // leaves the list silently empty.
    if (formatuSk == 0) ReportNoModes(gpu[d]);
    // CB_SELECTSTRING picks the first entry that begins with formStr, e.g. "1920x1080x32@60",
    // ignoring case. On no match, or on entry 0, the first entry is selected.
    const LRESULT selected = ModeList(dlg, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(nustatymai.formStr));
    if (selected == CB_ERR || selected == 0) ModeList(dlg, CB_SETCURSEL, 0);
}

// GetDC(nullptr) gives the whole screen's context, which is released before returning. The result
// is whatever GetDeviceCaps reports for VREFRESH.
int GautiFPS() {
    HDC screen = GetDC(nullptr);
    if (!screen) return 60;
    const int rate = GetDeviceCaps(screen, VREFRESH);
    ReleaseDC(nullptr, screen);
    return rate;
}

} // namespace launcher

