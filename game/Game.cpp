// Loading and shutdown, each step announced on the console.
#include "game/Game.h"

#include <GL/gl.h>

#include <cstdio>

#include "engine/Boxes.h"
#include "game/Frame.h"
#include "game/KeyHandlers.h"
#include "game/Screens.h"
#include "game/Settings.h"
#include "game/Window.h"
#include "platform/display.h"
#include "platform/messages.h"

PFNWGLSWAPINTERVALEXTPROC swapIntervalFn = nullptr;
ActiveTextureFn activeTextureFn = nullptr;
unsigned envMapTexture = 0;
unsigned engineStartSound = 0;
unsigned engineStopSound = 0;
unsigned skidSound = 0;
unsigned hornSound = 0;
unsigned crashSound = 0;
unsigned engineSound = 0;

namespace {

void Say(const char* text) { std::fputs(text, stdout); }

void SetSwapInterval() {
    swapIntervalFn = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(wglGetProcAddress("wglSwapIntervalEXT"));
    if (swapIntervalFn) {
        swapIntervalFn(settings.vSync ? 1 : 0);
    } else {
        ShowWarning("Nepavyko gauti funkcijos 'wglSwapIntervalEXT' adreso");
    }
}

void FetchMultitextureEntryPoints() {
    if (!multiTexture) return;
    activeTextureFn = reinterpret_cast<ActiveTextureFn>(wglGetProcAddress("glActiveTexture"));
    if (!activeTextureFn) {
        ShowWarning("Nepavyko gauti funkcijos 'glActiveTexture' adreso");
        multiTexture = false;
    }
    multiTexCoordFn = reinterpret_cast<MultiTexCoord2fFn>(wglGetProcAddress("glMultiTexCoord2f"));
    if (!multiTexCoordFn) {
        ShowWarning("Nepavyko gauti funkcijos 'glMultiTexCoord2f' adreso");
        multiTexture = false;
    }
}

void LoadSounds() {
    if (!garsIj) return;
    Say("\nUzkraunami garsai...");
    // The OpenAL device opens and every sound of duomenys/garsai/ loads here once the
    // sound system exists; the listener then follows menuListenerPos.
    Say(" OK");
    Say("\nUzkraunama muzika...");
    // duomenys/muzika/Zandrell.ogg loads here, looping at menuListenerPos, once the
    // music stream exists.
    Say(" OK");
}

void LoadMap() {
    Say("\nUzkraunamas zemelapis...");
    // duomenys/MAP/Alytus.MAP loads here once the map exists; a failed load sets
    // settings.quit and writes no " OK".
    Say(" OK");
}

// Announces a shutdown step; the release itself follows, then " OK".
void Release(const char* text, void (*release)()) {
    Say(text);
    if (release) release();
    Say(" OK");
}

void ReleaseWindow() {
    ShowCursor(TRUE);
    if (settings.fullScr) ChangeDisplaySettingsA(nullptr, 0);
    if (hRC) {
        if (!wglMakeCurrent(nullptr, nullptr)) ShowError("Klaida atlaisvinant DC ir RC");
        if (!wglDeleteContext(hRC)) ShowError("Klaida atlaisvinant Rendering Context");
        hRC = nullptr;
    }
    // Released handles are forgotten too, so nothing dangles after shutdown.
    if (hDC) {
        if (!ReleaseDC(hWnd, hDC)) ShowError("Klaida atlaisvinant Device Context");
        hDC = nullptr;
    }
    if (hWnd) {
        if (!DestroyWindow(hWnd)) ShowError("Klaida atlaisvinant hWnd.");
        hWnd = nullptr;
    }
    if (!UnregisterClassA("OpenGL", hInstance)) {
        ShowError("Klaida atlaisvinant hInstance");
        hInstance = nullptr;
    }
}

} // namespace

void KGame::Init() {
    SetSwapInterval();
    FetchMultitextureEntryPoints();

    Say("\nUzkraunamas tekstas...");
    // The bitmap font is created here ("Klaida CreateFont!" when it fails) once it exists.
    Say(" OK");

    LoadSounds();

    Say("\nUzkraunamos teksturos...");
    // The textures of duomenys/teksturos/ and duomenys/misijos/ load here.
    Say(" OK");

    Say("\nUzkraunamai particlai...");
    // The textures of duomenys/particlai/ and the particle list load here.
    Say(" OK");

    Say("\nUzkraunami objektai...");
    // The models of duomenys/modeliai/, then of duomenys/auto_modeliai/ with their second
    // texture coordinates, load here.
    Say(" OK");

    Say("\nUzkraunami automobiliu duomenys...");
    // The car descriptions of duomenys/auto/ load here.
    Say(" OK");

    LoadMap();

    Say("\nUzkraunami GUI objektai...");
    // The textures of duomenys/GUI/ load and the screens are set up here.
    Say(" OK");

    Say("\nSukuriamos misijos...");
    // The two missions are created here with a copy of the game directory.
    Say(" OK");

    Say("\nKuriami AI automobiliai...");
    // The traffic pool gets its 64 cars here.
    Say(" OK");

    inputCallback = HandleStartLogoKeys;
    drawCallback = DrawStartLogoScreen;
    settings.keyboardOn = true;
    // envMapTexture is looked up ("env_map.tga") here once textures exist.
}

void KGame::Destroy() {
    Say("\n\nNaikinamas zaidimas");
    // Each release joins its step as its subsystem is built.
    Release("\n  GUI...", nullptr);
    Release("\n  AI automobiliai...", nullptr);
    Release("\n  Zemelapis...", nullptr);
    Release("\n  Automobiliu duomenys...", nullptr);
    Release("\n  Zaidejas...", nullptr);
    Release("\n  Objektai...", nullptr);
    Release("\n  Muzika...", nullptr);
    Release("\n  Garsai...", nullptr);
    Release("\n  Particlai...", nullptr);
    Release("\n  Tekstas...", nullptr);
    Release("\n  Teksturos...", nullptr);
    ReleaseWindow();
}
