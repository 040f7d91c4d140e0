/*
 * Fog and light values for the scene; lightPos has w = 1, so the light is a point far off rather
 * than a direction.
 */
#include "game/town/Lighting.h"

const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float fogColour[4] = {0.8f, 0.8f, 1.0f, 1.0f};
const float fogDensity = 0.002f;
const float lightDiffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float lightAmbient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const float lightPos[4] = {-20000.0f, 0.0f, 30000.0f, 1.0f};
const float shadowColour[4] = {0.0f, 0.0f, 0.0f, 0.8f};
