// The ground of the town in teksturos/: road asphalt with its lane marks, the plain
// asphalt of crossings, pavement slabs, paving stones, grass and gravel. All tile
// seamlessly, since the map repeats them over its ground.
#include <cmath>

#include "datagen/BmpWriter.h"
#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TgaWriter.h"

namespace {

const int tile = 256;

// Noise that repeats every `period` pixels, so the texture tiles without a seam.
float TiledNoise(int x, int y, int period, float scale, int seed) {
    const float fx = static_cast<float>(x % period), fy = static_cast<float>(y % period);
    const float wx = fx / period, wy = fy / period;
    const auto at = [&](float ox, float oy) { return ValueNoise(fx + ox, fy + oy, scale, seed); };
    return at(0, 0) * (1 - wx) * (1 - wy) + at(-period, 0) * wx * (1 - wy) + at(0, -period) * (1 - wx) * wy +
           at(-period, -period) * wx * wy;
}

void PaintAsphalt(Image& image, int seed) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const float patches = TiledNoise(x, y, image.Width(), 48, seed);
            const float grain = Hash01(x, y, seed + 1);
            const float v = 62 + patches * 16 + grain * 18 + (grain > 0.97f ? 30 : 0);
            image.At(x, y) = Shade({1, 1, 1, 255}, v);
        }
}

// Worn white paint: a little of the asphalt shows through.
void PaintMark(Image& image, int x0, int y0, int x1, int y1, int seed) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float wear = Hash01(x, y, seed);
            if (wear > 0.12f) image.At(x, y) = Mix(image.At(x, y), {232, 232, 222, 255}, 0.75f + wear * 0.25f);
        }
}

// The road runs along the picture's height (t): a dashed centre line and solid edge
// lines just inside the kerbs.
Image RoadAsphalt() {
    Image image(tile, tile);
    PaintAsphalt(image, 11);
    for (int dash = 0; dash < tile; dash += 128) PaintMark(image, 124, dash + 16, 132, dash + 80, 12);
    PaintMark(image, 14, 0, 20, tile, 13);
    PaintMark(image, tile - 20, 0, tile - 14, tile, 14);
    return image;
}

Image CrossingAsphalt() {
    Image image(tile, tile);
    PaintAsphalt(image, 21);
    return image;
}

// Concrete slabs of 64 pixels with dark joints; each slab a slightly different grey.
Image PavementSlabs() {
    Image image(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            const float slab = Hash01(x / 64, y / 64, 31);
            const bool joint = x % 64 < 2 || y % 64 < 2;
            const float v = joint ? 112 : 170 + slab * 22 + Hash01(x, y, 32) * 14;
            image.At(x, y) = Shade({1, 1, 1, 255}, v);
        }
    return image;
}

// Small grey-red paving stones in running bond, for squares and courtyards.
Image PavingStones() {
    Image image(tile, tile, {96, 90, 86, 255});
    const int w = 32, h = 16;
    for (int row = 0; row < tile / h; ++row)
        for (int col = -1; col < tile / w; ++col) {
            const int x0 = col * w + (row % 2) * (w / 2);
            const float tone = Hash01(col & 7, row, 41);
            const Rgba stone = Mix({150, 132, 120, 255}, {176, 112, 92, 255}, tone);
            FillRoundRect(image, x0 + 1.5f, row * h + 1.5f, x0 + w - 1.5f, row * h + h - 1.5f, 3, stone);
            if (x0 < 0) FillRoundRect(image, x0 + tile + 1.5f, row * h + 1.5f, x0 + tile + w - 1.5f,
                                      row * h + h - 1.5f, 3, stone);
        }
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) image.At(x, y) = Shade(image.At(x, y), 0.9f + Hash01(x, y, 42) * 0.2f);
    return image;
}

Image Grass() {
    Image image(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            const float lush = TiledNoise(x, y, tile, 40, 51);
            const float blade = Hash01(x, y, 52);
            Rgba c = Mix({74, 118, 44, 255}, {108, 150, 58, 255}, lush);
            c = Shade(c, 0.82f + blade * 0.36f);
            if (Hash01(x, y, 53) > 0.996f) c = {236, 226, 92, 255}; // a few dandelions
            image.At(x, y) = c;
        }
    return image;
}

Image Gravel() {
    Image image(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            const float stone = TiledNoise(x, y, tile, 3, 61);
            const float tone = TiledNoise(x, y, tile, 30, 62);
            image.At(x, y) = Shade(Mix({150, 140, 124, 255}, {120, 112, 104, 255}, tone), 0.75f + stone * 0.45f);
        }
    return image;
}

void GenerateGroundTextures(const std::string& datasetDir) {
    const std::string dir = datasetDir + "teksturos/";
    MakeFolder(dir);
    WriteTga(dir + "asfaltas.tga", RoadAsphalt(), 24);
    WriteTga(dir + "sankryza.tga", CrossingAsphalt(), 24);
    WriteTga(dir + "saligatvis.tga", PavementSlabs(), 24);
    WriteTga(dir + "zole.tga", Grass(), 24);
    WriteTga(dir + "zvyras.tga", Gravel(), 24);
    WriteBmpImage(dir + "trinkeles.bmp", PavingStones(), 24);
}

} // namespace

REGISTER_GENERATOR(ground_textures, GenerateGroundTextures);
