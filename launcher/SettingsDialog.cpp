/*
 * Runs the settings dialog. The first WM_ACTIVATE loads the values and fills the controls,
 * WM_PAINT draws the banner, and WM_COMMAND handles list changes and the three buttons. Each
 * button ends the dialog; the two save buttons first write the controls' values to the file. Save
 * and play also sets zaisti, which WinMain reads once DialogBoxParamA returns. Changing the
 * display device refills the mode list, and changing the language list or the keyboard layout
 * switches kalba.
 */
#include "launcher/SettingsDialog.h"

#include "launcher/DisplayLists.h"
#include "launcher/ErrorBox.h"
#include "launcher/Languages.h"
#include "launcher/Resource.h"
#include "launcher/Settings.h"
#include "launcher/SettingsValues.h"
#include "launcher/SoundDeviceList.h"

namespace launcher {

bool pirmas = true;
bool zaisti = false;
HBITMAP bmp = nullptr;

namespace {

// Appends the texts in order, so entry i is texts[i], then selects the entry at selected. An index
// outside 0 to count-1 leaves the list without a selection.
void AddEntries(HWND dlg, int id, const char* const* texts, int count, int selected) {
    for (int i = 0; i < count; ++i)
        SendDlgItemMessageA(dlg, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
    SendDlgItemMessageA(dlg, id, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void Check(HWND dlg, int id, bool on) {
    CheckDlgButton(dlg, id, on ? BST_CHECKED : BST_UNCHECKED);
}

// pirmas is cleared first so later activations skip this. The order is fixed: defaults, then the
// file, then the controls filled from the values, then the chosen language's texts.
void SetUp(HWND dlg) {
    pirmas = false;
    PradReiksmes();
    Uzkrauti();
    Nustatyti(dlg);
    KeistiKalba(dlg);
    bmp = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_BANNER));
}

void PaintBanner(HWND dlg) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dlg, &paint);
    BITMAP size{};
    // Draws only when the banner loaded and its size can be read; the bitmap is copied at its own
    // size to BANNER_X, BANNER_Y.
    if (bmp && GetObjectA(bmp, sizeof size, &size)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, bmp);
        BitBlt(dc, BANNER_X, BANNER_Y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
        // The previous object is put back before DeleteDC, so the banner is not left selected into
        // a deleted context and can be drawn again on later paints.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    EndPaint(dlg, &paint);
}

void ChooseLanguageFromList(HWND dlg) {
    const int index = static_cast<int>(SendDlgItemMessageA(dlg, IDC_LANGUAGE, CB_GETCURSEL, 0, 0));
    // No selection gives CB_ERR (-1) and is ignored, as is any index past the three rows.
    if (index < 0 || index > 2) return;
    nustatymai.kalba = index;
    KeistiKalba(dlg);
}

// The layout handle as a number, the language it names selected; the labels stay.
void FollowKeyboardLayout(HWND dlg, LPARAM layout) {
    Klaida("%d", static_cast<int>(layout));
    // The low word of a keyboard layout handle is its language identifier.
    NustKalba(LOWORD(layout));
    SendDlgItemMessageA(dlg, IDC_LANGUAGE, CB_SETCURSEL, static_cast<WPARAM>(nustatymai.kalba), 0);
}

void Command(HWND dlg, int id, int notification) {
    switch (id) {
    case IDC_DISPLAY_DEVICE:
        if (notification == CBN_SELCHANGE) GautiFormatus(dlg);
        break;
    case IDC_LANGUAGE:
        if (notification == CBN_SELCHANGE) ChooseLanguageFromList(dlg);
        break;
    case IDC_SAVE_AND_PLAY:
        Issaugoti(dlg);
        // EndDialog only marks the dialog to close; DialogBoxParamA returns after this handler, so
        // WinMain still sees zaisti set here.
        EndDialog(dlg, 0);
        zaisti = true;
        break;
    case IDC_SAVE_AND_EXIT:
        Issaugoti(dlg);
        EndDialog(dlg, 0);
        break;
    case IDC_EXIT:
        EndDialog(dlg, 0);
        break;
    default: // Enter (IDOK) and Escape (IDCANCEL) among them
        break;
    }
}

} // namespace

void Nustatyti(HWND dlg) {
    const KLauncherSettings& values = nustatymai;
    // Devices must be listed before modes, because GautiFormatus lists the modes of the selected
    // device.
    ListDisplayDevices(dlg);
    GautiFormatus(dlg);
    // zBuf is already a list index here, converted by Uzkrauti.
    AddEntries(dlg, IDC_ZBUFFER, zBufStr, 3, values.zBuf);
    Check(dlg, IDC_FULL_SCREEN, values.fullScr);
    Check(dlg, IDC_VSYNC, values.vSync);
    Check(dlg, IDC_SHADOWS, values.seseliai);
    Check(dlg, IDC_MOTION_BLUR, values.motionBlur);
    Check(dlg, IDC_BEST_QUALITY, values.kitiNust);
    ListSoundDevices(dlg);
    Check(dlg, IDC_SOUND_ON, values.garsIj);
    AddEntries(dlg, IDC_LANGUAGE, kalbStr, 3, values.kalba);
}

INT_PTR CALLBACK WndProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        // WM_ACTIVATE arrives again each time the dialog is activated; pirmas limits the set-up to
        // the first time.
        if (pirmas) SetUp(dlg);
        return TRUE;
    case WM_PAINT:
        PaintBanner(dlg);
        return TRUE;
    case WM_COMMAND:
        Command(dlg, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        EndDialog(dlg, 0);
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return TRUE;
    case WM_INPUTLANGCHANGEREQUEST:
    case WM_INPUTLANGCHANGE:
        FollowKeyboardLayout(dlg, lParam);
        return TRUE;
    default:
        // FALSE tells the dialog manager the message was not handled, so its own default
        // processing applies.
        return FALSE;
    }
}

} // namespace launcher
