/*
 * Moves the settings values through three stages. PradReiksmes sets defaults, Uzkrauti overlays
 * the file and turns the depth into a list index, and Issaugoti copies the dialog's controls back
 * and writes the file. Defaults must come first, because PradReiksmes also sets each gpu record's
 * size, which the device enumeration needs. Uzkrauti's depth conversion expects bits, as both the
 * defaults and the file hold them.
 */
#include "launcher/Settings.h"

#include <cstdio>
#include <string>

#include "launcher/DisplayLists.h"
#include "launcher/Languages.h"
#include "launcher/Resource.h"
#include "launcher/SettingsFile.h"
#include "launcher/SettingsValues.h"
#include "launcher/SoundDeviceList.h"
#include "platform/dialog.h"

namespace launcher {

namespace {

// The selected entry of a list, or -1 when none of the `count` entries is selected.
int SelectedEntry(HWND dlg, int id, int count) {
    const int index = static_cast<int>(SendDlgItemMessageA(dlg, id, CB_GETCURSEL, 0, 0));
    // Bounding by count keeps an index into gpu, formatai or garsIreng within the records actually
    // filled.
    return index >= 0 && index < count ? index : -1;
}

bool IsChecked(HWND dlg, int id) {
    return IsDlgButtonChecked(dlg, id) == BST_CHECKED;
}

void TakeDialogValues(HWND dlg) {
    KLauncherSettings& values = nustatymai;
    const int device = SelectedEntry(dlg, IDC_DISPLAY_DEVICE, gpuSk);
    if (device >= 0) {
        CopyName(values.gpuPav, gpu[device].DeviceString);
        CopyName(values.gpuStr, gpu[device].DeviceName);
    }
    const int mode = SelectedEntry(dlg, IDC_VIDEO_MODE, formatuSk);
    if (mode >= 0) values.formatas = formatai[mode];
    // The depth list's index becomes zBuf directly, so SettingsFileText can index zBufStr with it.
    const int depth = SelectedEntry(dlg, IDC_ZBUFFER, 3);
    // A depth the file gave in bits that is none of the three is written as the default.
    if (depth >= 0)
        values.zBuf = depth;
    else if (values.zBuf < 0 || values.zBuf > 2)
        values.zBuf = 1;
    values.fullScr = IsChecked(dlg, IDC_FULL_SCREEN);
    values.vSync = IsChecked(dlg, IDC_VSYNC);
    values.seseliai = IsChecked(dlg, IDC_SHADOWS);
    values.motionBlur = IsChecked(dlg, IDC_MOTION_BLUR);
    values.kitiNust = IsChecked(dlg, IDC_BEST_QUALITY);
    const int sound = SelectedEntry(dlg, IDC_SOUND_DEVICE, garsSk);
    if (sound >= 0) CopyName(values.garsPav, garsIreng[sound]);
    values.garsIj = IsChecked(dlg, IDC_SOUND_ON);
    const int language = SelectedEntry(dlg, IDC_LANGUAGE, 3);
    if (language >= 0) values.kalba = language;
}

} // namespace

void PradReiksmes() {
    KLauncherSettings& values = nustatymai;
    values.gpuPav[0] = '\0';
    values.gpuStr[0] = '\0';
    // EnumDisplayDevicesA requires cb to hold the record size; ListDisplayDevices relies on this
    // being done here.
    for (DISPLAY_DEVICEA& device : gpu)
        device.cb = sizeof(DISPLAY_DEVICEA);
    values.formatas = DEVMODEA{};
    values.formatas.dmSize = sizeof(DEVMODEA);
    // Defaults to the desktop's current size, e.g. 1920 x 1080, at the rate GautiFPS reports.
    values.formatas.dmPelsWidth = static_cast<DWORD>(GetSystemMetrics(SM_CXSCREEN));
    values.formatas.dmPelsHeight = static_cast<DWORD>(GetSystemMetrics(SM_CYSCREEN));
    values.formatas.dmDisplayFrequency = static_cast<DWORD>(GautiFPS());
    values.formatas.dmBitsPerPel = 32;
    values.zBuf = 24;
    values.fullScr = true;
    values.vSync = true;
    values.seseliai = true;
    values.motionBlur = false;
    values.kitiNust = true;
    values.garsPav[0] = '\0';
    values.garsIj = true;
    NustKalba(GetUserDefaultLangID());
}

void Uzkrauti() {
    KLauncherSettings& values = nustatymai;
    ReadSettingsFile(nustFailas, values);
    // Example: the default 24 becomes 1, the middle entry of the depth list. A file value of 20
    // stays 20, so the list is shown with no selection and TakeDialogValues writes 1.
    if (values.zBuf == 16) values.zBuf = 0;
    else if (values.zBuf == 24) values.zBuf = 1;
    else if (values.zBuf == 32) values.zBuf = 2;
    // formStr is the text GautiFormatus looks for in the mode list, so it must be built after the
    // file has set formatas.
    DevModeStr(values.formStr, values.formatas);
}

void Issaugoti(HWND dlg) {
    TakeDialogValues(dlg);
    // Binary mode writes the CR LF line ends of SettingsFileText unchanged; any existing file is
    // truncated first.
    std::FILE* file = std::fopen(nustFailas, "wb");
    if (!file) return;
    const std::string text = SettingsFileText(nustatymai);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

} // namespace launcher
