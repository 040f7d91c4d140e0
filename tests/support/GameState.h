// Puts the game's globals back to their state at program start, so that each test
// begins from a freshly started game.
#pragma once

#include <cstring>
#include <new>

#include "engine/GameValues.h"
#include "engine/Mouse.h"
#include "engine/Timer.h"
#include "game/Frame.h"
#include "game/Camera.h"
#include "game/Car.h"
#include "game/Game.h"
#include "game/KeyHandlers.h"
#include "game/Keys.h"
#include "game/Settings.h"
#include "game/Window.h"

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
}
