// Textures of effects in teksturos/: the sky-and-ground sphere map that car bodies
// reflect, the tyre mark and the soft blob shadow under cars.
#include <algorithm>
#include <cmath>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/TgaWriter.h"

namespace {

// The colour seen in direction (x, y, z), y up: a summer sky with a few clouds above
// the horizon, a line of trees, and green-grey ground below.
Rgba Surroundings(float x, float y, float z) {
    if (y > 0.0f) {
        const float height = std::min(1.0f, y * 1.6f);
        Rgba sky = Mix({214, 230, 244, 255}, {88, 142, 214, 255}, height);
        const float cloud = ValueNoise(x * 90 + 300, z * 90 + y * 40 + 300, 14, 71);
        if (cloud > 0.62f && y > 0.08f) sky = Mix(sky, {250, 250, 252, 255}, std::min(1.0f, (cloud - 0.62f) * 4));
        const float sun = x * 0.5f + y * 0.6f + z * 0.62f; // roughly normalised
        if (sun > 0.97f) sky = Mix(sky, {255, 250, 226, 255}, std::min(1.0f, (sun - 0.97f) * 40));
        if (y < 0.06f + 0.03f * ValueNoise(std::atan2(x, z) * 60 + 100, 0, 4, 72)) sky = {58, 88, 52, 255};
        return sky;
    }
    const float distance = std::min(1.0f, -y * 3.0f);
    return Mix({150, 156, 140, 255}, {84, 96, 70, 255}, distance);
}

// The reflection multiplies the body's paint: a light picture keeps each car's own
// colour and lays the sky and the ground over it as a sheen.
Rgba AsReflection(Rgba seen) { return Mix({255, 255, 255, 255}, seen, 0.4f); }

// A sphere map: pixel (u, v) inside the disc stands for the normal of a mirror ball
// seen from the front; the colour is what that normal reflects.
Image EnvironmentMap() {
    const int size = 256;
    Image image(size, size);
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            const float nx = (col + 0.5f) / size * 2 - 1;
            const float ny = 1 - (row + 0.5f) / size * 2; // row 0 is the top
            const float r2 = nx * nx + ny * ny;
            if (r2 >= 1.0f) {
                image.At(col, row) = AsReflection(Surroundings(nx, 0.0f, -1.0f));
                continue;
            }
            const float nz = std::sqrt(1 - r2);
            image.At(col, row) = AsReflection(Surroundings(2 * nz * nx, 2 * nz * ny, 2 * nz * nz - 1));
        }
    return image;
}

// Dark rubber laid across the width (s) with soft edges, faint tread lines along t.
Image TyreMark() {
    const int size = 64;
    Image image(size, size, {24, 22, 20, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float across = std::fabs((x + 0.5f) / size * 2 - 1);
            const float edge = std::max(0.0f, 1 - std::pow(across, 4.0f));
            const float tread = (x / 6) % 2 ? 0.8f : 1.0f;
            const float grain = 0.8f + Hash01(x, y, 81) * 0.2f;
            image.At(x, y).a = static_cast<uint8_t>(200 * edge * tread * grain);
        }
    return image;
}

// Black, opaque in the middle, fading out towards a rounded-rectangle edge.
Image BlobShadow() {
    const int size = 64;
    Image image(size, size, {0, 0, 0, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = std::fabs((x + 0.5f) / size * 2 - 1);
            const float dy = std::fabs((y + 0.5f) / size * 2 - 1);
            const float d = std::pow(std::pow(dx, 4.0f) + std::pow(dy, 4.0f), 0.25f);
            const float a = std::min(1.0f, std::max(0.0f, (1.0f - d) / 0.35f));
            image.At(x, y).a = static_cast<uint8_t>(170 * a * a * (3 - 2 * a));
        }
    return image;
}

void GenerateEffectTextures(const std::string& datasetDir) {
    const std::string dir = datasetDir + "teksturos/";
    MakeFolder(dir);
    WriteTga(dir + "env_map.tga", EnvironmentMap(), 24);
    WriteTga(dir + "ratu_zymes.tga", TyreMark(), 32);
    WriteTga(dir + "seselis.tga", BlobShadow(), 32);
}

} // namespace

REGISTER_GENERATOR(effect_textures, GenerateEffectTextures);
