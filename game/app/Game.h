// The application: start-up loading, settings and shutdown, and the globals that
// start-up fills.
#pragma once

#include "engine/GameValues.h"
#include "game/shared/CarResources.h"
#include "platform/glcontext.h"

class KGame {
public:
    void LoadSettings();
    void Init();
    void Destroy();
};

extern KGame game;

extern PFNWGLSWAPINTERVALEXTPROC swapIntervalFn;
