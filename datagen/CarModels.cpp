// The cars: bodies and wheels in auto_modeliai/, their paints and wheel pictures in
// teksturos/. Every body shares one atlas layout, so any paint fits any body.
#include <cmath>
#include <string>

#include "datagen/CarBody.h"
#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/PixelFont.h"
#include "datagen/TgaWriter.h"

namespace {

// Lower half of the atlas: paint (left) and glass (right); above them a row of lamps,
// grille and plate cells, and a row of trim cells.
Image PaintCarAtlas(Rgba paint, int seed) {
    Image image(carAtlasSize, carAtlasSize, {20, 20, 22, 255});
    for (int y = 128; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            // Darker low on the body, a light band along the shoulder, a little grain.
            const float t = (255 - y) / 127.0f;
            float light = 0.72f + 0.35f * t + 0.25f * std::exp(-std::pow((t - 0.55f) / 0.08f, 2.0f));
            light *= 1.0f + 0.03f * (Hash01(x, y, seed) - 0.5f);
            image.Set(x, y, Shade(paint, light));
        }
    for (int y = 128; y < 256; ++y)
        for (int x = 128; x < 256; ++x) {
            const float t = (255 - y) / 127.0f;
            Rgba glass = Mix({25, 35, 45, 255}, {90, 115, 140, 255}, t);
            if (std::fabs((x - 128) - (255 - y) * 0.8f - 30) < 9) glass = Mix(glass, {190, 205, 220, 255}, 0.5f);
            image.Set(x, y, glass);
        }
    // Headlight (0, 2): a bright lens growing from the middle outwards (u is |x|).
    FillGradient(image, 0, 64, 64, 128, {60, 60, 64, 255}, {60, 60, 64, 255});
    for (int x = 30; x < 62; ++x) image.FillRect(x, 70, x + 1, 122, Mix({230, 235, 240, 255}, {255, 250, 220, 255}, (x - 30) / 32.0f));
    // Tail light (1, 2): red with an amber outer part.
    image.FillRect(64, 64, 128, 128, Shade(paint, 0.8f));
    image.FillRect(90, 70, 116, 122, {200, 25, 25, 255});
    image.FillRect(116, 70, 127, 122, {235, 140, 30, 255});
    // Grille (2, 2): black slats.
    image.FillRect(128, 64, 192, 128, {25, 25, 28, 255});
    for (int y = 68; y < 124; y += 8) image.FillRect(128, y, 192, y + 3, {70, 72, 76, 255});
    // Plate (3, 2): white with black letters, the middle of the plate at u 0.
    image.FillRect(192, 64, 256, 128, {235, 235, 230, 255});
    DrawPixelText(image, "AB", 200, 96, 2, 3, {20, 20, 20, 255});
    // Trim (0, 3) dark plastic, arch (1, 3) near black.
    FillGrain(image, 0, 0, 64, 64, {45, 46, 48, 255}, 0.1f, seed + 1);
    image.FillRect(64, 0, 128, 64, {12, 12, 12, 255});
    return image;
}

// The wheel pictures: tread (0, 0), inner face (1, 0), steel rim (0, 1), alloy rim (1, 1).
Image PaintWheelAtlas() {
    Image image(256, 256, {25, 25, 25, 255});
    for (int y = 128; y < 256; ++y)
        for (int x = 0; x < 128; ++x) image.Set(x, y, ((x / 8 + y / 16) % 2) ? Rgba{38, 38, 38, 255} : Rgba{22, 22, 22, 255});
    FillDisc(image, 192, 192, 64, {28, 28, 28, 255});
    FillDisc(image, 192, 192, 40, {60, 60, 62, 255});
    for (int cell = 0; cell < 2; ++cell) {
        const float cx = cell == 0 ? 64 : 192, cy = 64;
        FillDisc(image, cx, cy, 64, {30, 30, 30, 255});
        FillDisc(image, cx, cy, 46, cell == 0 ? Rgba{120, 122, 126, 255} : Rgba{195, 198, 205, 255});
        if (cell == 0) {
            for (int i = 0; i < 8; ++i) {
                const float a = i * 0.785398f;
                FillDisc(image, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 5, {70, 70, 72, 255});
            }
        } else {
            for (int i = 0; i < 5; ++i)
                for (int k = 0; k < 2; ++k) {
                    const float a = i * 1.2566f + (k ? 0.45f : -0.45f) * 0.5f;
                    for (float r = 14; r < 44; r += 2) FillDisc(image, cx + r * std::cos(a), cy + r * std::sin(a), 5, {70, 72, 78, 255});
                }
        }
        FillDisc(image, cx, cy, 11, {150, 152, 158, 255});
        FillDisc(image, cx, cy, 5, {60, 60, 62, 255});
    }
    return image;
}

struct CarDesign {
    const char* file;
    const char* texture; // the model's own paint
    CarShape shape;
};

const CarDesign designs[] = {
    {"bmw_m3.3DO", "bmw_m3_melynas.tga",
     {4.5f, 0.89f, 0.16f, 0.84f, 0.64f, 0.80f, 0.88f, 1.36f, 0.85f, 0.10f, -1.05f, -1.55f, -1.55f, 1.40f, -1.30f, 0.32f, 0.22f}},
    {"hecbekas.3DO", "hecbekas_raudonas.tga",
     {3.9f, 0.84f, 0.18f, 0.88f, 0.70f, 0.86f, 0.92f, 1.45f, 0.95f, 0.35f, -1.55f, -1.90f, -1.80f, 1.25f, -1.20f, 0.31f, 0.19f}},
    {"universalas.3DO", "universalas_zalias.tga",
     {4.7f, 0.88f, 0.17f, 0.86f, 0.66f, 0.84f, 0.90f, 1.44f, 1.10f, 0.35f, -2.20f, -2.33f, -2.15f, 1.50f, -1.35f, 0.31f, 0.19f}},
    {"furgonas.3DO", "furgonas_baltas.tga",
     {4.9f, 0.95f, 0.22f, 1.05f, 0.85f, 1.00f, 1.05f, 2.05f, 1.75f, 1.20f, -2.40f, -2.45f, 0.30f, 1.75f, -1.45f, 0.34f, 0.20f}},
};

struct Paint {
    const char* file;
    Rgba colour;
};

const Paint paints[] = {
    {"bmw_m3_melynas.tga", {35, 70, 160, 255}},      {"bmw_m3_pilkas.tga", {120, 124, 130, 255}},
    {"hecbekas_raudonas.tga", {175, 30, 30, 255}},   {"hecbekas_geltonas.tga", {220, 180, 40, 255}},
    {"bmw_m3_juodas.tga", {32, 33, 36, 255}},        {"hecbekas_melsvas.tga", {125, 170, 205, 255}},
    {"universalas_zalias.tga", {40, 100, 60, 255}},  {"universalas_sidabrinis.tga", {175, 178, 185, 255}},
    {"furgonas_baltas.tga", {225, 225, 220, 255}},
};

void GenerateCars(const std::string& datasetDir) {
    const std::string models = datasetDir + "auto_modeliai/", pictures = datasetDir + "teksturos/";
    MakeFolder(models);
    MakeFolder(pictures);
    int seed = 500;
    for (const Paint& paint : paints) WriteTga(pictures + paint.file, PaintCarAtlas(paint.colour, seed++), 24);
    WriteTga(pictures + "ratai.tga", PaintWheelAtlas(), 24);
    for (const CarDesign& design : designs) WriteModel(models + design.file, BuildCarBody(design.shape, design.texture));
    WriteModel(models + "ratas_lengvas.3DO", BuildWheel(0.32f, 0.22f, true));
    WriteModel(models + "ratas_plieninis.3DO", BuildWheel(0.31f, 0.19f, false));
    WriteModel(models + "ratas_furgono.3DO", BuildWheel(0.34f, 0.20f, false));
}

} // namespace

REGISTER_GENERATOR(car_models, GenerateCars);
