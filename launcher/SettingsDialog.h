// The settings dialog's procedure and its set-up.
#pragma once

#include "platform/dialog.h"
#include "platform/painting.h"

namespace launcher {

extern bool pirmas; // the first activation is still to come
extern bool zaisti; // "Save and play" was chosen
extern HBITMAP bmp; // the banner, loaded at the first activation

INT_PTR CALLBACK WndProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam);
// Fills and preselects every list and check box from the settings values.
void Nustatyti(HWND dlg);

} // namespace launcher
