// The speedometer atlas "GUI/speedas.tga": dial, needle (whose tip is also the rev
// marker), the plate over them, gear cells and the engine and shift lamps, each
// region where the game's speedometer cuts it out.
#pragma once

#include "datagen/Image.h"

Image SpeedometerPicture();
