// The town's buildings, trees and parked cars as simple solids (boxes with flat or
// pitched roofs, round crowns), drawn over a picture of its ground from the air.
#pragma once

#include "datagen/AerialViews.h"
#include "datagen/Image.h"
#include "datagen/MapFile.h"

void DrawSolidsFromTheAir(Image& picture, const MapFile& town, const AirProjection& view);
