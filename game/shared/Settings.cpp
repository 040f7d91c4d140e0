/*
 * Defines the global quality and language values and the default settings. ApplyQualityPresets
 * derives from kitiNust and the settings the level-of-detail distances, the texture filter, the
 * tyre-mark budget, the accumulation bits and the language index, so it must run after they are
 * set.
 */
#include "game/shared/Settings.h"

#include <cstring>

#include "engine/GameValues.h"

char garsPav[64];
int kalba = 0;
bool multiTexture = false;
float lodNear2 = 0.0f;
float lodFar2 = 0.0f;
float tyreMarkPeriod = 0.0f;
int tyreMarkCount = 0;

KSettings::KSettings()
    : gpuPav(), gpuStr(nullptr), languageCode(), gameDir(nullptr), screenWidth(800), screenHeight(600),
      windowX(0), windowY(0), refreshRate(75), colorBits(32), zBuf(24), accumBits(0), fullScr(false),
      vSync(true), seseliai(true), motionBlur(false), quit(false), keyboardOn(false) {
    std::strcpy(windowTitle, "Korvat 3");
    std::strcpy(languageCode, "LT");
    garsPav[0] = '\0';
    garsIj = false;
}

KSettings::~KSettings() {
    delete[] gameDir;
    gameDir = nullptr;
    delete[] gpuStr;
    gpuStr = nullptr;
}

void ApplyQualityPresets() {
    if (kitiNust) {
        multiTexture = true;
        // Squared distances: 16900 is 130 squared and 90000 is 300 squared, against 60 and 150
        // squared at low quality.
        lodNear2 = 16900.0f;
        lodFar2 = 90000.0f;
        textureMinFilter = GL_LINEAR_MIPMAP_LINEAR;
        tyreMarkPeriod = 0.1f;
        tyreMarkCount = 256;
    } else {
        multiTexture = false;
        lodNear2 = 3600.0f;
        lodFar2 = 22500.0f;
        textureMinFilter = GL_NEAREST_MIPMAP_NEAREST;
        tyreMarkPeriod = 0.2f;
        tyreMarkCount = 64;
    }
    // With motion blur the accumulation depth follows the colour depth, 32 by default; without it,
    // it is 0.
    settings.accumBits = settings.motionBlur ? settings.colorBits : 0;
    paused = false;
    // Any code other than LV or EN, LT included, gives 0.
    kalba = 0;
    if (std::strcmp(settings.languageCode, "LV") == 0) kalba = 1;
    if (std::strcmp(settings.languageCode, "EN") == 0) kalba = 2;
}
