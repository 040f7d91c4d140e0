// The sound-device list of the dialog.
#pragma once

#include "launcher/SettingsValues.h"
#include "platform/win_types.h"

namespace launcher {

const int maxSoundDevices = 16;

// The listed OpenAL output names, cut to 63 characters: slot i is entry i of the list.
extern char garsIreng[maxSoundDevices][nameSize];
extern int garsSk;

// Fills the list with at most 16 outputs and selects the saved one, else the first
// that begins with the default output's name (when OpenAL names one).
void ListSoundDevices(HWND dlg);

} // namespace launcher
