// The video and window settings the game reads from "nustatymai.cfg" at start-up, and
// the quality presets derived from them.
#pragma once

#include <GL/gl.h>

class KSettings {
public:
    char windowTitle[16];
    char gpuPav[64];
    char* gpuStr; // owned, 64 characters when allocated; null = primary display
    char languageCode[16];
    char* gameDir; // owned; the executable's directory with its trailing separator
    int screenWidth;
    int screenHeight;
    int windowX;
    int windowY;
    int refreshRate;
    int colorBits;
    int zBuf;
    int accumBits;
    bool fullScr;
    bool vSync;
    bool seseliai;
    bool motionBlur;
    bool quit;
    bool keyboardOn;

    KSettings();
    ~KSettings();
};

extern KSettings settings;

// Settings globals outside the record (garsIj, kitiNust and textureMinFilter are in
// engine/GameValues.h, since the engine reads them).
extern char garsPav[64];
extern int kalba; // 0 Lithuanian, 1 Latvian, 2 English

// Quality presets.
extern bool multiTexture;
extern float lodNear2;
extern float lodFar2;
extern float tyreMarkPeriod;
extern int tyreMarkCount;

// Reads directory + "nustatymai.cfg" (defaults when it is missing), keeps the directory
// as settings.gameDir and derives the presets. KGame::LoadSettings calls it with the
// executable's directory.
void LoadSettingsFrom(const char* directory);

// Derives the presets, the accumulation depth and the language index from the values
// read; LoadSettings calls it after reading.
void ApplyQualityPresets();
