/*
 * Shows the settings dialog modally and, once it returns, starts Felmora.exe if Save and play set
 * zaisti; returns 0 either way.
 */
#include "launcher/WinMain.h"

#include "launcher/Resource.h"
#include "launcher/SettingsDialog.h"
#include "platform/shell.h"

namespace launcher {

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_SETTINGS), nullptr, WndProc, 0);
    if (zaisti) ShellExecuteA(nullptr, "open", "Felmora.exe", nullptr, nullptr, SW_SHOW);
    return 0;
}

} // namespace launcher
