/*
 * Defines the car resources as a null entry point and zero ids until start-up fills them in.
 */
#include "game/shared/CarResources.h"

ActiveTextureFn activeTextureFn = nullptr;
unsigned envMapTexture = 0;
unsigned engineStartSound = 0;
unsigned engineStopSound = 0;
unsigned skidSound = 0;
unsigned hornSound = 0;
unsigned crashSound = 0;
unsigned engineSound = 0;
