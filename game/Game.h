// The application: start-up loading, settings and shutdown, and the globals that
// start-up fills.
#pragma once

#include "engine/GameValues.h"
#include "platform/glcontext.h"

class KGame {
public:
    void LoadSettings();
    void Init();
    void Destroy();
};

extern KGame game;

extern PFNWGLSWAPINTERVALEXTPROC swapIntervalFn;
extern ActiveTextureFn activeTextureFn;

extern unsigned envMapTexture; // "env_map.tga", the reflection layer of car bodies

// Car sound buffer ids; 0 with sound off or a sound not loaded.
extern unsigned engineStartSound;
extern unsigned engineStopSound;
extern unsigned skidSound;
extern unsigned hornSound;
extern unsigned crashSound;
extern unsigned engineSound;
