/*
 * Derives the sky and meadow colours by mixing fixed palette colours, the meadow varied by
 * ValueNoise.
 */
#include "datagen/Palette.h"

#include <algorithm>
#include <cmath>

#include "datagen/Paint.h"

Rgba SkyColour(float elevationDegrees) {
    // 15 degrees gives t 0.25, whose root 0.5 is halfway, so the colour shifts fastest near the
    // horizon.
    const float t = std::min(1.0f, std::max(0.0f, elevationDegrees / 60.0f));
    return Mix({205, 215, 240, 255}, {85, 135, 215, 255}, std::sqrt(t));
}

Rgba MeadowColour(float x, float y, float patchSize, int seed) {
    // Broad patches weigh 0.7 and patches a fifth as wide weigh 0.3.
    const float lush = ValueNoise(x, y, patchSize, seed) * 0.7f + ValueNoise(x, y, patchSize / 5, seed + 1) * 0.3f;
    return Mix(palette::grassDark, palette::grassLight, lush);
}
