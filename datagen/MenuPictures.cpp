// The pictures of the menu screens in GUI/: the studio logo, the game logo, the menu
// and about backgrounds, and the main-menu atlas of each language.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen/AerialViews.h"
#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/Palette.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TgaWriter.h"

namespace {

const Rgba white = palette::white;
const Rgba amber = palette::amber;
const Rgba ink = palette::ink;

// The screen is 1024 x 768 units; its pictures are square textures stretched over it.
const int screenWidth = 1024;
const int screenHeight = 768;

// The town from the south-east, above its roofs, the sky open for the logo.
const AirCamera menuCamera = {-760.0, -1250.0, 70.0, 42.0, 10.0, 50.0};

// Darkens towards one side: strength at x0, nothing at x1 (either way round).
void DarkenAcross(Image& image, float x0, float x1, float strength) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const float t = std::min(1.0f, std::max(0.0f, (x - x1) / (x0 - x1)));
            image.At(x, y) = Mix(image.At(x, y), {10, 16, 30, 255}, strength * t);
        }
}

// A band darkened at the bottom, where the captions stand.
void DarkenBottom(Image& image, int rows, float strength) {
    for (int y = image.Height() - rows; y < image.Height(); ++y) {
        const float t = static_cast<float>(y - (image.Height() - rows)) / rows;
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = Mix(image.At(x, y), {10, 16, 30, 255}, strength * t);
    }
}

// A thin dark frame: the texture repeats, so the screen's edge would otherwise show a
// trace of the opposite edge.
void Frame(Image& image, int thickness) {
    const Rgba dark = {12, 18, 30, 255};
    image.FillRect(0, 0, image.Width(), thickness, dark);
    image.FillRect(0, image.Height() - thickness, image.Width(), image.Height(), dark);
    image.FillRect(0, 0, thickness, image.Height(), dark);
    image.FillRect(image.Width() - thickness, 0, image.Width(), image.Height(), dark);
}

// As the screen shows it, then stretched into the square texture it is stored in.
Image ScreenPicture(Image screen) {
    Image square = Resized(screen, 1024, 1024);
    Frame(square, 2);
    return square;
}

Image MenuBackground() {
    Image screen = TownFromTheAir(menuCamera, screenWidth, screenHeight, 2048);
    DarkenAcross(screen, 0, 560, 0.75f); // behind the items on the left
    DarkenBottom(screen, 70, 0.8f);     // behind the captions
    return ScreenPicture(screen);
}

// The same town at dusk, dark enough for the white about text.
Image AboutBackground() {
    Image screen = TownFromTheAir(menuCamera, screenWidth, screenHeight, 2048);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const Rgba c = screen.At(x, y);
            const float grey = (c.r * 0.3f + c.g * 0.5f + c.b * 0.2f) / 255.0f;
            screen.At(x, y) = Mix({12, 20, 40, 255}, {70, 96, 140, 255}, grey * 0.8f);
        }
    DarkenAcross(screen, 0, 1024, 0.5f);
    return ScreenPicture(screen);
}

// The studio's logo: a wheel-and-road emblem and the name.
Image StudioLogo() {
    Image image(512, 512, {0, 0, 0, 255});
    FillRing(image, 256, 210, 0, 118, {30, 44, 70, 255});
    FillRing(image, 256, 210, 96, 118, amber);
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * 3.14159265f / 5;
        StrokeLine(image, 256, 210, 256 + 80 * std::sin(a), 210 - 80 * std::cos(a), 12, white);
    }
    FillRing(image, 256, 210, 0, 22, amber);
    PaintText(image, "SORVIK", 256, 385, 72, white);
    PaintText(image, "žaidimų studija", 256, 445, 28, {190, 200, 220, 255}, false);
    return image;
}

// The game's title on a town's name sign, with the limit the first mission races, on a
// transparent ground; its shadow falls on the town behind.
Image GameLogo() {
    Image image(512, 512, {0, 0, 0, 0});
    FillRoundRect(image, 44, 196, 484, 346, 36, {0, 0, 0, 90});
    FillRoundRect(image, 36, 186, 476, 336, 36, {250, 250, 250, 245});
    FillRoundRect(image, 48, 198, 464, 324, 28, {28, 104, 64, 255});
    FillRoundRect(image, 58, 208, 454, 314, 22, {250, 250, 250, 255});
    FillRoundRect(image, 62, 212, 450, 310, 19, {28, 104, 64, 255});
    PaintText(image, "FELMORA", 256, 261, 64, white);
    StrokeLine(image, 256, 150, 256, 186, 10, {90, 96, 104, 255}); // the sign's post
    FillRing(image, 262, 104, 0, 50, {0, 0, 0, 80});
    FillRing(image, 256, 98, 0, 50, palette::zoneRed);
    FillRing(image, 256, 98, 0, 37, white);
    PaintText(image, "60", 256, 98, 40, ink);
    return image;
}

struct MenuWords {
    const char* code;
    const char* items[3];
    const char* leftCaption;
    const char* rightCaption;
};

const MenuWords menuWords[] = {
    {"LT", {"Misijos", "Apie žaidimą", "Išeiti"}, "versija 1.0", "© Sorvik studija"},
    {"LV", {"Misijas", "Par spēli", "Iziet"}, "versija 1.0", "© Sorvik studija"},
    {"EN", {"Missions", "About", "Exit"}, "version 1.0", "© Sorvik studio"},
};

// The atlas's rows are drawn squeezed sideways (an item's 512 x 64 into 200 x 30, the
// left caption's into 100 x 15), so their letters are painted that much wider.
const float itemLetterWidth = 1.2f;
const float rightCaptionLetterWidth = 0.9f;

void PaintItem(Image& image, int band, const char* text, bool highlighted) {
    const float top = image.Height() - (band + 1) * 64.0f;
    if (highlighted) {
        FillRoundRect(image, 4, top + 4, 508, top + 60, 22, {255, 236, 180, 255});
        FillRoundRect(image, 8, top + 8, 504, top + 56, 19, amber);
        FillTriangle(image, 30, top + 20, 30, top + 44, 52, top + 32, ink);
        PaintText(image, text, 262, top + 32, 36, ink, true, itemLetterWidth);
    } else {
        FillRoundRect(image, 4, top + 4, 508, top + 60, 22, {200, 210, 225, 120});
        FillRoundRect(image, 8, top + 8, 504, top + 56, 19, {18, 28, 48, 215});
        PaintText(image, text, 262, top + 32, 36, white, true, itemLetterWidth);
    }
}

// Light letters with a dark edge, readable over any part of the town.
void PaintCaption(Image& image, const char* text, float cy, int size, float letterWidth) {
    for (int k = 0; k < 8; ++k) {
        const float a = k * 3.14159265f / 4;
        PaintText(image, text, 256 + 3 * std::cos(a), cy + 3 * std::sin(a), size, {10, 16, 30, 200}, true, letterWidth);
    }
    PaintText(image, text, 256, cy, size, white, true, letterWidth);
}

// Eight bands of 64 rows, counted from the bottom (t = 0) up: item 2 lit, right
// caption, item 1 lit, item 0 lit, item 2, left caption, item 1, item 0.
Image MenuAtlas(const MenuWords& words) {
    Image image(512, 512, {0, 0, 0, 0});
    PaintItem(image, 0, words.items[2], true);
    PaintItem(image, 2, words.items[1], true);
    PaintItem(image, 3, words.items[0], true);
    PaintItem(image, 4, words.items[2], false);
    PaintItem(image, 6, words.items[1], false);
    PaintItem(image, 7, words.items[0], false);
    PaintCaption(image, words.rightCaption, 512 - 1.5f * 64, 38, rightCaptionLetterWidth);
    PaintCaption(image, words.leftCaption, 512 - 5.5f * 64, 44, itemLetterWidth);
    return image;
}

void GenerateMenuPictures(const std::string& datasetDir) {
    const std::string dir = datasetDir + "GUI/";
    MakeFolder(dir);
    WriteTga(dir + "Sorvik_logo.tga", StudioLogo(), 24);
    WriteTga(dir + "logo.tga", GameLogo(), 32);
    WriteTga(dir + "fonas.tga", MenuBackground(), 24);
    WriteTga(dir + "fonas1.tga", AboutBackground(), 24);
    for (const MenuWords& words : menuWords)
        WriteTga(dir + "meniu_" + words.code + ".tga", MenuAtlas(words), 32);
}

} // namespace

REGISTER_GENERATOR(menu_pictures, GenerateMenuPictures);
