// What start-up looks up once for every car to use: the reflection map, the car sound
// buffers and the multitexture entry point.
#pragma once

#include "engine/GameValues.h"

extern ActiveTextureFn activeTextureFn; // null unless fetched at best quality

extern unsigned envMapTexture; // "env_map.tga", the reflection layer of car bodies

// Car sound buffer ids; 0 with sound off or a sound not loaded.
extern unsigned engineStartSound;
extern unsigned engineStopSound;
extern unsigned skidSound;
extern unsigned hornSound;
extern unsigned crashSound;
extern unsigned engineSound;
