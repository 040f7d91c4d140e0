// The sound-device list of the dialog.
#pragma once

#include "launcher/SettingsValues.h"
#include "platform/win_types.h"

namespace launcher {

const int maxSoundDevices = 16;

// The listed OpenAL output names as CopyName keeps them: slot i is entry i of the list.
extern char garsIreng[maxSoundDevices][nameSize];
extern int garsSk;

// Fills the list with at most 16 outputs and selects the saved one (a name that is the
// saved text whole before one kept as it), else the first that begins with the default
// output's name (when OpenAL names one).
void ListSoundDevices(HWND dlg);

} // namespace launcher
