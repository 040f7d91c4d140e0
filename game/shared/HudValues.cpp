/*
 * Defines the instrument values, all zero or off until the player car copies its own in.
 */
#include "game/shared/HudValues.h"

float hudSpeedKmh = 0.0f;
int32_t hudGear = 0;
float hudRpm = 0.0f;
float hudLife = 0.0f;
bool hudEngineOn = false;
float hudMaxRpm = 0.0f;
