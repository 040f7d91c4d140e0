// The launcher's entry: the dialog, then the game when "Save and play" was chosen.
#pragma once

#include "platform/win_types.h"

namespace launcher {

// Runs the settings dialog modally; once it has ended and "Save and play" was chosen,
// starts "Felmora.exe" from the current directory, not waiting for it. Returns 0; the
// command line is not read.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

} // namespace launcher
