// The launcher's settings values, as the dialog shows and edits them and the settings
// file stores them.
#pragma once

#include "platform/display.h"

namespace launcher {

// Every name slot holds at most 63 characters and its NUL.
const int nameSize = 64;

struct KLauncherSettings {
    char gpuPav[nameSize];  // display adapter description
    char gpuStr[nameSize];  // display device name
    DEVMODEA formatas;      // video mode: width, height, bits per pixel, refresh rate
    int zBuf;               // depth bits after reading, then the Z-buffer list index
    bool fullScr;
    bool vSync;
    bool seseliai;          // projected shadows
    bool motionBlur;
    bool kitiNust;          // best quality
    char garsPav[nameSize]; // sound device name
    bool garsIj;            // sound on
    int kalba;              // 0 LT, 1 LV, 2 EN
    char formStr[nameSize]; // formatas as DevModeStr writes it
};

extern KLauncherSettings nustatymai;

extern const char nustFailas[];
extern const char* const zBufStr[3];
extern const char* const kalbStr[3];

// Copies a name into a slot: whole when it has up to 63 bytes, else its first 63 bytes
// or fewer, so that no UTF-8 character is split.
void CopyName(char* slot, const char* name);
// Whether the slot holds the name as CopyName keeps it.
bool SameName(const char* name, const char* slot);

} // namespace launcher
