// The pictures of the menu screens in GUI/: the studio logo, the game logo, the menu
// and about backgrounds, and the main-menu atlas of each language.
#include <cmath>
#include <string>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TgaWriter.h"

namespace {

const Rgba white = {255, 255, 255, 255};
const Rgba amber = {255, 190, 60, 255};
const Rgba ink = {24, 34, 52, 255};

// Low town roofs and a church spire against the sky, across the lower part.
void PaintSkyline(Image& image, float base, float scale, Rgba colour) {
    const int w = image.Width();
    for (int i = 0; i * 46 * scale < w + 50; ++i) {
        const float x0 = i * 46 * scale, x1 = x0 + 40 * scale;
        const float top = base - (30 + (i * 37 % 3) * 10) * scale;
        image.FillRect(static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1), static_cast<int>(base) + 1,
                       colour);
        FillTriangle(image, x0 - 4 * scale, top + 1, x1 + 4 * scale, top + 1, (x0 + x1) / 2, top - 18 * scale, colour);
        if (i == 4) {
            image.FillRect(static_cast<int>(x0 + 12 * scale), static_cast<int>(top - 60 * scale),
                           static_cast<int>(x0 + 28 * scale), static_cast<int>(top), colour);
            FillTriangle(image, x0 + 10 * scale, top - 59 * scale, x0 + 30 * scale, top - 59 * scale,
                         x0 + 20 * scale, top - 110 * scale, colour);
        }
    }
}

Image MenuBackground() {
    Image image(512, 512);
    FillVertical(image, {62, 112, 186, 255}, {236, 206, 160, 255});
    FillRing(image, 380, 300, 0, 40, {255, 236, 190, 120});
    PaintSkyline(image, 420, 1.1f, {74, 84, 110, 255});
    image.FillRect(0, 420, 512, 512, {70, 104, 62, 255});
    for (int y = 420; y < 512; ++y) { // a road sweeping towards the viewer
        const float along = (y - 420) / 92.0f;
        image.FillRect(static_cast<int>(230 - 200 * along), y, static_cast<int>(290 + 200 * along), y + 1,
                       {64, 64, 70, 255});
        if ((y / 8) % 2) image.FillRect(static_cast<int>(258 - 4 * along), y, static_cast<int>(262 + 4 * along),
                                        y + 1, {230, 230, 220, 255});
    }
    return image;
}

// Dark, so that the white about text stays readable over it.
Image AboutBackground() {
    Image image(512, 512);
    FillVertical(image, {16, 26, 48, 255}, {36, 54, 84, 255});
    PaintSkyline(image, 512, 1.0f, {26, 38, 62, 255});
    return image;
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

// The game's title over a road sign shape, on a transparent ground.
Image GameLogo() {
    Image image(512, 512, {0, 0, 0, 0});
    FillRoundRect(image, 36, 176, 476, 336, 36, {250, 250, 250, 235});
    FillRoundRect(image, 48, 188, 464, 324, 28, {28, 104, 64, 255});
    PaintText(image, "FELMORA", 256, 246, 68, white);
    PaintText(image, "miesto gatvėmis", 256, 302, 26, {220, 236, 220, 255}, false);
    FillRing(image, 256, 112, 0, 46, {200, 32, 36, 240});
    FillRing(image, 256, 112, 0, 34, white);
    PaintText(image, "60", 256, 112, 36, ink);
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

void PaintItem(Image& image, int band, const char* text, bool highlighted) {
    const float top = image.Height() - (band + 1) * 64.0f;
    if (highlighted) {
        FillRoundRect(image, 6, top + 6, 506, top + 58, 20, amber);
        PaintText(image, text, 256, top + 32, 36, ink);
    } else {
        FillRoundRect(image, 6, top + 6, 506, top + 58, 20, {20, 30, 50, 170});
        PaintText(image, text, 256, top + 32, 36, white);
    }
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
    PaintText(image, words.rightCaption, 256, 512 - 1.5f * 64, 40, white, false);
    PaintText(image, words.leftCaption, 256, 512 - 5.5f * 64, 40, white, false);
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
