// The resource script of the launcher: the dialog IDD_SETTINGS in dialog units, the
// banner IDB_BANNER and the icon IDI_APP.
#include "launcher/Resources.h"

#include "launcher/Resource.h"
#include "platform/dialog.h"

namespace launcher {

namespace {

// Group boxes are BUTTON controls with this style; they frame the Video, Sound and Other sections
// and take no input.
const DWORD groupBox = BS_GROUPBOX;
const DWORD rightLabel = SS_RIGHT;
// Drop-down lists that allow only choosing an entry, not typing one; WS_VSCROLL lets a long
// dropped part scroll. The sound list adds CBS_AUTOHSCROLL.
const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Auto check boxes toggle themselves on click, so the dialog procedure never sets them after
// set-up and only reads them with IsDlgButtonChecked when saving.
const DWORD checkBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD button = BS_PUSHBUTTON | WS_TABSTOP;

// In tab order; the lists' height includes their dropped part.
const DialogItemTemplate settingsItems[] = {
    {"BUTTON", "Vaizdas", IDC_VIDEO_GROUP, 5, 5, 245, 110, groupBox},
    {"STATIC", "Display Device:", IDC_DISPLAY_DEVICE_LABEL, 10, 17, 70, 14, rightLabel},
    {"COMBOBOX", "", IDC_DISPLAY_DEVICE, 85, 15, 160, 140, list},
    {"STATIC", "Vaizdo formatas:", IDC_VIDEO_MODE_LABEL, 10, 33, 70, 14, rightLabel},
    {"COMBOBOX", "", IDC_VIDEO_MODE, 85, 31, 160, 140, list},
    {"STATIC", "Z-Buferio gylis:", IDC_ZBUFFER_LABEL, 10, 49, 70, 14, rightLabel},
    {"COMBOBOX", "", IDC_ZBUFFER, 85, 47, 160, 140, list},
    {"BUTTON", "Full Screen", IDC_FULL_SCREEN, 85, 63, 50, 14, checkBox},
    {"BUTTON", "V-Sync", IDC_VSYNC, 155, 63, 50, 14, checkBox},
    {"BUTTON", "Seseliai", IDC_SHADOWS, 85, 79, 50, 14, checkBox},
    {"BUTTON", "Motion Blur", IDC_MOTION_BLUR, 155, 79, 50, 14, checkBox},
    {"BUTTON", "Kiti nustatymai: geriausi", IDC_BEST_QUALITY, 85, 95, 110, 14, checkBox},
    {"BUTTON", "Garsas", IDC_SOUND_GROUP, 5, 121, 245, 44, groupBox},
    {"STATIC", "Garso irenginys:", IDC_SOUND_DEVICE_LABEL, 10, 133, 70, 14, rightLabel},
    {"COMBOBOX", "", IDC_SOUND_DEVICE, 85, 131, 160, 140, list | CBS_AUTOHSCROLL},
    {"BUTTON", "Ijungti garsa", IDC_SOUND_ON, 85, 147, 160, 14, checkBox},
    {"BUTTON", "Kita", IDC_OTHER_GROUP, 5, 173, 245, 30, groupBox},
    {"STATIC", "Kalba:", IDC_LANGUAGE_LABEL, 10, 185, 70, 14, rightLabel},
    {"COMBOBOX", "", IDC_LANGUAGE, 85, 183, 160, 140, list},
    {"BUTTON", "Issaugoti ir &zaisti", IDC_SAVE_AND_PLAY, 5, 212, 90, 14, button},
    {"BUTTON", "I&ssaugoti ir iseiti", IDC_SAVE_AND_EXIT, 100, 212, 90, 14, button},
    {"BUTTON", "&Iseiti", IDC_EXIT, 195, 212, 55, 14, button},
};

// 255 x 262 dialog units in 8-point MS Sans Serif. KeistiKalba replaces the caption and control
// texts here at the first activation. The item count is derived from settingsItems, so adding an
// item needs no change here.
const DialogTemplate dialogs[] = {
    {IDD_SETTINGS, "Nustatymai", DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
     WS_EX_APPWINDOW, 255, 262, "MS Sans Serif", 8, settingsItems,
     static_cast<int>(sizeof settingsItems / sizeof settingsItems[0])},
};

// The banner and the icon are built from the RGBA arrays at the sizes given by the constants.
const ImageResource bitmaps[] = {{IDB_BANNER, BANNER_WIDTH, BANNER_HEIGHT, bannerRgba}};
const ImageResource icons[] = {{IDI_APP, ICON_SIZE, ICON_SIZE, iconRgba}};

} // namespace

// Each count of 1 matches its one-element array; a count larger than its array would read past it.
const ModuleResources launcherResources = {dialogs, 1, bitmaps, 1, icons, 1};

} // namespace launcher
