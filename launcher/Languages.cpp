/*
 * Holds the dialog's three word sets and switches between them. NustKalba turns a language
 * identifier into the row index kalba, and KeistiKalba writes that row's caption and control texts
 * into the dialog. wordControls pairs each word index with its control, so both tables must keep
 * the same order and 18 entries each.
 */
#include "launcher/Languages.h"

#include "launcher/Resource.h"
#include "launcher/SettingsValues.h"
#include "platform/dialog.h"

namespace launcher {

// The words as they stand, typos and the Latvian row that mostly repeats the
// Lithuanian one included.
const char* const kalbZodziai[3][18] = {
    {"Nustatymai", "Vaizdas", "Garsas", "Kita", "Vaizdo irenginys", "Vaizdo formatas", "Z-Buferio gylis",
     "Kiti nustatymai: geriausi", "Full screen", "V-Sync", "Garso irenginys", "Ijungti garsa", "Kalba",
     "Issaugoti ir zaisti", "Issaugoti ir iseiti", "Iseiti", "Seseliai", "Motion Blur"},
    {"Nustatymai", "Vaizdas", "Garsas", "Kita", "Didplay device", "Vaizdo formatas", "Z-Buferio gylis",
     "Kiti nustatymai: geriausi", "Full screen", "V-Sync", "Garso irenginys", "Ijungti garsa", "Valoda",
     "Issaugoti ir zaisti", "Issaugoti ir iseiti", "Iseiti", "Seseliai", "Motion Blur"},
    {"Settings", "Video", "Sound", "Other", "Didplay device", "Video format", "Z-Buffer depth", "Other settings: best",
     "Full screen", "V-Sync", "Sound device", "Enable sound", "Language", "Save and play", "Save and exit", "Cancel",
     "Shadows", "Motion Blur"},
};

namespace {

// The control that shows each word from 1 on.
const int wordControls[18] = {
    0,
    IDC_VIDEO_GROUP,
    IDC_SOUND_GROUP,
    IDC_OTHER_GROUP,
    IDC_DISPLAY_DEVICE_LABEL,
    IDC_VIDEO_MODE_LABEL,
    IDC_ZBUFFER_LABEL,
    IDC_BEST_QUALITY,
    IDC_FULL_SCREEN,
    IDC_VSYNC,
    IDC_SOUND_DEVICE_LABEL,
    IDC_SOUND_ON,
    IDC_LANGUAGE_LABEL,
    IDC_SAVE_AND_PLAY,
    IDC_SAVE_AND_EXIT,
    IDC_EXIT,
    IDC_SHADOWS,
    IDC_MOTION_BLUR,
};

} // namespace

void NustKalba(LANGID language) {
    // For example, the Latvian identifier gives 1, while every identifier other than the two named
    // gives 2, the English row.
    nustatymai.kalba = language == LANG_ID_LITHUANIAN ? 0 : language == LANG_ID_LATVIAN ? 1 : 2;
}

void KeistiKalba(HWND dlg) {
    // kalba must be 0, 1 or 2 here. NustKalba, the language list and the settings file reader
    // store only values in that range.
    const char* const* words = kalbZodziai[nustatymai.kalba];
    SetWindowTextA(dlg, words[0]);
    // Starting at 1 skips the caption, which has no control; wordControls[0] is only a
    // placeholder.
    for (int word = 1; word < 18; ++word)
        SetDlgItemTextA(dlg, wordControls[word], words[word]);
}

} // namespace launcher
