// Loading and shutdown, each step announced on the console.
#include "game/app/Game.h"

#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "engine/Boxes.h"
#include "engine/Font.h"
#include "engine/ModelList.h"
#include "engine/Music.h"
#include "engine/ParticleTypeList.h"
#include "engine/SoundSystem.h"
#include "engine/TextureManager.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDescList.h"
#include "game/app/Frame.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/app/KeyHandlers.h"
#include "game/town/Map.h"
#include "game/app/Screens.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"
#include "game/app/Window.h"
#include "platform/display.h"
#include "platform/messages.h"

// Stays null when the driver has no such entry point. Vsync is then left as it is.
PFNWGLSWAPINTERVALEXTPROC swapIntervalFn = nullptr;

namespace {

void Say(const char* text) { std::fputs(text, stdout); }

// A path in the game directory, which ends in its separator.
std::string GameDirPath(const char* relative) {
    // A null game directory counts as empty, so with it "duomenys/auto/" stays relative to the
    // working directory.
    return std::string(settings.gameDir ? settings.gameDir : "") + relative;
}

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
    // Looked up even when glActiveTexture was missing. Either entry point that is missing turns
    // multitexturing off by itself.
    multiTexCoordFn = reinterpret_cast<MultiTexCoord2fFn>(wglGetProcAddress("glMultiTexCoord2f"));
    if (!multiTexCoordFn) {
        ShowWarning("Nepavyko gauti funkcijos 'glMultiTexCoord2f' adreso");
        multiTexture = false;
    }
}

void LoadSounds() {
    // With this flag off the whole step is skipped, its console lines included, and neither the
    // sound system nor the music starts.
    if (!garsIj) return;
    Say("\nUzkraunami garsai...");
    soundSystem.Init();
    // Without a device every sound and the music would fail for the reason the box
    // just gave, one box each: the game goes on silent instead.
    if (soundSystem.initialized) soundSystem.LoadFolder(GameDirPath("duomenys/garsai/").c_str());
    // Set even when the sound system failed to start.
    soundSystem.listenerPos = menuListenerPos;
    Say(" OK");
    Say("\nUzkraunama muzika...");
    if (soundSystem.initialized) music.Load(GameDirPath("duomenys/muzika/Zandrell.ogg").c_str(), menuListenerPos, true);
    Say(" OK");
}

// A town that cannot be loaded ends the game once start-up is over; loading goes on.
void LoadMap() {
    Say("\nUzkraunamas zemelapis...");
    // A failed map leaves its step without " OK". The quit flag set here makes the main loop end
    // before its first frame, so the game goes straight to shutdown.
    if (!gameMap.Load(GameDirPath("duomenys/MAP/Alytus.MAP").c_str())) {
        settings.quit = true;
        return;
    }
    Say(" OK");
}

void LoadTextureFolder(const char* folder) { textures.LoadFolder(GameDirPath(folder).c_str()); }

void LoadModelFolder(const char* folder) { models.LoadFolder(GameDirPath(folder).c_str()); }

// Announces a shutdown step; the release itself follows, then " OK".
void Release(const char* text, void (*release)()) {
    Say(text);
    if (release) release();
    Say(" OK");
}

// Called last by Destroy, because every release before it may still need the OpenGL context that
// is deleted here.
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
    // The window class is unregistered only after its window is destroyed.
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
    // A failed font shows a box, but loading goes on.
    if (!font.CreateDefault()) ShowError("Klaida CreateFont!");
    Say(" OK");

    LoadSounds();

    Say("\nUzkraunamos teksturos...");
    LoadTextureFolder("duomenys/teksturos/");
    LoadTextureFolder("duomenys/misijos/");
    Say(" OK");

    Say("\nUzkraunamai particlai...");
    LoadTextureFolder("duomenys/particlai/");
    // The particle folder's textures load first, and the particle types are then read from the
    // same folder.
    particleTypes.Load(GameDirPath("duomenys/particlai/").c_str());
    Say(" OK");

    Say("\nUzkraunami objektai...");
    LoadModelFolder("duomenys/modeliai/");
    // Car bodies always get the second coordinates for their reflection layer.
    models.multiTexCoords = true;
    LoadModelFolder("duomenys/auto_modeliai/");
    // Switched back off so that no model loaded later gets the second coordinates.
    models.multiTexCoords = false;
    Say(" OK");

    Say("\nUzkraunami automobiliu duomenys...");
    carDescs.LoadFolder(GameDirPath("duomenys/auto/").c_str());
    Say(" OK");

    LoadMap();

    Say("\nUzkraunami GUI objektai...");
    LoadTextureFolder("duomenys/GUI/");
    gui.Init();
    Say(" OK");

    Say("\nSukuriamos misijos...");
    // An empty relative path gives the game directory itself, or an empty string when none is set.
    missionList.Create(GameDirPath("").c_str());
    Say(" OK");

    Say("\nKuriami AI automobiliai...");
    traffic.count = 64; // of the pool's 128
    Say(" OK");

    // The start logo's handlers are set here because EnterState never installs them: it takes that
    // state as quitting.
    inputCallback = HandleStartLogoKeys;
    drawCallback = DrawStartLogoScreen;
    settings.keyboardOn = true;
    // Looked up only after every texture folder above has loaded.
    envMapTexture = textures.Find("env_map.tga");
}

// The releases run roughly in reverse of loading, from the GUI to the textures, and the window
// comes last.
void KGame::Destroy() {
    Say("\n\nNaikinamas zaidimas");
    // Each release joins its step as its subsystem is built.
    Release("\n  GUI...", [] { gui.Destroy(); });
    Release("\n  AI automobiliai...", [] { traffic.ReleaseAll(); });
    Release("\n  Zemelapis...", [] { gameMap.Free(); });
    Release("\n  Automobiliu duomenys...", [] { carDescs.Clear(); });
    Release("\n  Zaidejas...", [] { playerCar.Release(); });
    Release("\n  Objektai...", [] { models.DestroyAll(); });
    Release("\n  Muzika...", [] { music.Release(); });
    Release("\n  Garsai...", [] { soundSystem.Shutdown(); });
    Release("\n  Particlai...", [] { particleTypes.Clear(); });
    Release("\n  Tekstas...", [] { font.Delete(); });
    Release("\n  Teksturos...", [] { textures.DeleteAll(); });
    ReleaseWindow();
}
