// The player car's values that the instruments read, copied by the car's commit once a
// frame (the rev limit once at set-up), so the heads-up display needs no car.
#pragma once

#include <cstdint>

extern float hudSpeedKmh;
extern int32_t hudGear; // 0 reverse, 1.. forward
extern float hudRpm;    // thousands per minute
extern float hudLife;   // 0..100
extern bool hudEngineOn;
extern float hudMaxRpm; // the player car's rev limit
