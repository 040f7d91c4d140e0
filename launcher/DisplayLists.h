// The display-device and video-mode lists of the dialog, and the text of a mode.
#pragma once

#include "platform/display_devices.h"

namespace launcher {

const int maxDisplayDevices = 16;
const int maxModes = 256;

// The listed display devices: record i is entry i of the device list.
extern DISPLAY_DEVICEA gpu[maxDisplayDevices];
extern int gpuSk;
// The listed modes of the selected device: record i is entry i of the mode list.
extern DEVMODEA formatai[maxModes];
extern int formatuSk;

// Fills the device list (at most 16, mirroring drivers left out) and selects the saved
// device, else the primary one, else the first.
void ListDisplayDevices(HWND dlg);
// Lists the modes of the selected device that the game can use and preselects formStr;
// with no selected device the list stays empty.
void GautiFormatus(HWND dlg);
// At least 16 bits per pixel and 640 x 480, wider than tall, at least 50 Hz.
bool IsUsableMode(const DEVMODEA& mode);
// "%dx%dx%d@%d": width, height, bits per pixel, refresh rate; out holds 64 characters.
void DevModeStr(char* out, DEVMODEA mode);
// The screen's refresh rate in Hz, 60 when there is no screen to ask.
int GautiFPS();

} // namespace launcher
