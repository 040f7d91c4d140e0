// The settings values' defaults, and loading and saving them in "nustatymai.cfg" in
// the current directory.
#pragma once

#include "platform/win_types.h"

namespace launcher {

// The desktop's size at the screen's refresh rate with 32 bits, depth 24, full screen,
// v-sync and shadows on, motion blur off, best quality, sound on, the user's language.
void PradReiksmes();
// Reads the file when there is one (no message either way), then turns zBuf into the
// Z-buffer list index (16, 24, 32 -> 0, 1, 2; other values stay) and sets formStr.
void Uzkrauti();
// Takes the values from the dialog's controls and rewrites the file. A list without a
// selected entry keeps the value loaded or defaulted for it. A file that cannot be
// written is not reported.
void Issaugoti(HWND dlg);

} // namespace launcher
