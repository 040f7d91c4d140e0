// The colours the town's surroundings and the game's screens share, so that the menus,
// the mission pictures and the sky around the town look like one game.
#pragma once

#include "datagen/Image.h"

namespace palette {
const Rgba white = {255, 255, 255, 255};
const Rgba amber = {255, 190, 60, 255};   // what is chosen or wanted
const Rgba ink = {24, 34, 52, 255};       // lettering on light ground
const Rgba navy = {30, 46, 76, 255};      // panels
const Rgba haze = {200, 210, 225, 255};   // far things take on the colour of the air
const Rgba grassDark = {74, 118, 44, 255}; // the town's grass, from shade to sun
const Rgba grassLight = {108, 150, 58, 255};
const Rgba zoneRed = {230, 40, 36, 255};  // the first mission's target, as the map marks it
// The forest and hills that ring the horizon.
const Rgba forestLight = {50, 85, 55, 255};
const Rgba forestDark = {35, 65, 45, 255};
const Rgba hillLight = {90, 125, 75, 255};
const Rgba hillDark = {70, 110, 65, 255};
const Rgba glass = {70, 96, 120, 255}; // windows seen from afar
} // namespace palette

// The sky from the horizon (0 degrees) to 60 degrees up and above.
Rgba SkyColour(float elevationDegrees);
// Meadow as the town's grass shows it, varied in patches; (x, y) in metres or pixels.
Rgba MeadowColour(float x, float y, float patchSize, int seed);
