/*
 * Colour arithmetic, repeatable noise and simple rectangle and disc fills for textures. Mix and
 * Shade compute channels in float and round them back through Clamp. Hash01 gives a fixed value
 * per lattice point and seed, and ValueNoise smooths those values across cells. FillGrain combines
 * both to vary a base colour pixel by pixel. Rectangles exclude x1 and y1, and every fill writes
 * through image.Set.
 */
#include "datagen/Paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Adding 0.5 before truncation rounds to nearest inside 0..255: 127.6 gives 128, -3 gives 0, 300
// gives 255.
uint8_t Clamp(float value) { return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, value + 0.5f))); }

// Smoothstep: 0 at 0, 1 at 1, with zero slope at both ends, so neighbouring noise cells join
// without creases.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    return {Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t), Clamp(a.b + (b.b - a.b) * t),
            Clamp(a.a + (b.a - a.a) * t)};
}

Rgba Shade(Rgba c, float factor) { return {Clamp(c.r * factor), Clamp(c.g * factor), Clamp(c.b * factor), c.a}; }

float Hash01(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits, which a float holds exactly, and divides by 2^24, so the result lies
    // in [0, 1).
    return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

float ValueNoise(float x, float y, float scale, int seed) {
    const float fx = x / scale, fy = y / scale;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values of the cell holding the point, weighted by the
    // smoothed fractions; the same point, scale and seed always give the same value.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

void FillGrain(Image& image, int x0, int y0, int x1, int y1, Rgba colour, float strength, int seed) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Fine per-pixel speckle plus 9-pixel blotches, both centred on zero; grain stays
            // within about ±0.7, so strength 0.1 scales the colour by roughly 0.93..1.07.
            const float grain = 0.6f * (Hash01(x, y, seed) - 0.5f) + 0.8f * (ValueNoise(x, y, 9.0f, seed) - 0.5f);
            image.Set(x, y, Shade(colour, 1.0f + strength * grain));
        }
}

void FrameRect(Image& image, int x0, int y0, int x1, int y1, Rgba colour) {
    for (int x = x0; x < x1; ++x) {
        image.Set(x, y0, colour);
        image.Set(x, y1 - 1, colour);
    }
    for (int y = y0; y < y1; ++y) {
        image.Set(x0, y, colour);
        image.Set(x1 - 1, y, colour);
    }
}

void FillGradient(Image& image, int x0, int y0, int x1, int y1, Rgba top, Rgba bottom) {
    for (int y = y0; y < y1; ++y) {
        // t runs from 0 on the first row to 1 on the last; a one-row rectangle takes the top
        // colour.
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        for (int x = x0; x < x1; ++x) image.Set(x, y, Mix(top, bottom, t));
    }
}

void FillDisc(Image& image, float cx, float cy, float radius, Rgba colour) {
    // Scans the bounding square with a pixel to spare; a pixel is set when its centre lies within
    // the radius.
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius) + 1; ++y)
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius) + 1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius) image.Set(x, y, colour);
        }
}
