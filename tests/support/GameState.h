// Puts the game's globals back to their state at program start, so that each test
// begins from a freshly started game.
#pragma once

#include <cstring>
#include <new>

#include "engine/GameValues.h"
#include "engine/Mouse.h"
#include "engine/ParticleTypeList.h"
#include "engine/Timer.h"
#include "game/app/Frame.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/app/Game.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/missions/Misija01.h"
#include "game/missions/Misija02.h"
#include "game/traffic/Traffic.h"

// The game never frees its missions (they live until the process ends); a test that
// starts the game again frees the ones of the run before, so that the leak checker
// sees no missions dropped by the reset.
inline void FreeMissions() {
    for (KMisija* mission : missionList.missions) {
        if (!mission) continue;
        mission->Release();
        mission->text.Clear();
    }
    delete static_cast<KMisija01*>(missionList.missions[0]);
    delete static_cast<KMisija02*>(missionList.missions[1]);
}

inline void ResetGameGlobals() {
    settings.~KSettings();
    new (&settings) KSettings();
    new (&mouse) KMouse();
    new (&timer) KTimer();
    std::memset(keys, 0, sizeof keys);
    SetDefaultKeyBindings();
    gameState = nextState = 0;
    stateChange = false;
    drawCallback = inputCallback = nullptr;
    paused = false;
    pauseChoice = menuChoice = 0;
    showHelp = showMap = false;
    garsIj = kitiNust = false;
    frameTime = 0.0f;
    pixelFormatSet = false;
    swapIntervalFn = nullptr;
    activeTextureFn = nullptr;
    multiTexCoordFn = nullptr;
    envMapTexture = 0;
    // A car left created by an earlier test would be drawn into this one's scene.
    playerCar.Release();
    new (&playerCar) KCar();
    new (&camera) KCamera();
    // So do traffic cars; the pool starts empty, its horn delays drawn afresh.
    traffic.ReleaseAll();
    new (&traffic) KTraffic();
    // Every run starts with the screens not set up and the first mission open; what an
    // earlier test loaded into the screens is left to the process's end, as the game
    // leaves it. The particle list starts not loaded and empty, as at program start.
    new (&particleTypes) KParticleTypeList();
    // Their texts are freed, though, so that the leak checker sees nothing dropped.
    gui.about.text.Clear();
    gui.help.text.Clear();
    new (&gui) KGui();
    FreeMissions();
    new (&missionList) KMissionList();
}
