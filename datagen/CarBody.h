// Car bodies lofted from cross-sections along their length, facing +y with +x on the
// right, the origin on the ground under the middle of the car; and their wheels.
#pragma once

#include "datagen/ModelWriter.h"

struct CarShape {
    float length, halfWidth;
    float bottomZ, beltZ;
    float hoodFrontZ, hoodRearZ, deckRearZ; // the deck: hood at the nose, boot at the tail
    float roofZ;
    // Along y: where the windscreen starts and meets the roof, where the roof ends and
    // the rear window meets the deck; side glass stops at sideGlassRearY.
    float windscreenBaseY, roofFrontY, roofRearY, rearWindowBaseY, sideGlassRearY;
    float frontAxleY, rearAxleY;
    float wheelRadius, tyreWidth;
};

// Helper points 0 and 1 the front wheels (left, right), 2 and 3 the rear, 4 the exhaust,
// 5 the camera mount; helper 0's z is the wheel radius, so the body stands on z = 0.
ModelFile BuildCarBody(const CarShape& shape, const char* texture);
// A disc in its x-y plane with its axle along z and the outer face on +z.
ModelFile BuildWheel(float radius, float width, bool alloy);

// The car atlas that every body shares: paint, glass, lamps, grille, plate, trim.
const int carAtlasSize = 256;
