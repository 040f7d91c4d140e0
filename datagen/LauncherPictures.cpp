// The launcher's banner and icon: the menus' evening sky over the town's roofs, the
// road, and the game's green road-sign title.
#include "datagen/LauncherPictures.h"

#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"

namespace {

const Rgba white = {255, 255, 255, 255};
const Rgba signGreen = {28, 104, 64, 255};
const Rgba signRed = {200, 32, 36, 255};
const Rgba ink = {24, 34, 52, 255};
const Rgba roofs = {74, 84, 110, 255};
const Rgba asphalt = {64, 64, 70, 255};
const Rgba laneMark = {230, 230, 220, 255};
const Rgba litWindow = {255, 214, 120, 255};

// Low roofs with gables and one spire, standing on the line y = base.
void PaintRoofs(Image& image, int base) {
    for (int i = 0; i * 23 < image.Width() + 23; ++i) {
        const float x0 = i * 23.0f, x1 = x0 + 20;
        const float top = base - 6.0f - (i * 37 % 3) * 3;
        image.FillRect(static_cast<int>(x0), static_cast<int>(top), static_cast<int>(x1), base, roofs);
        // A lit window or two in the evening, not in every house.
        for (int w = 0; w < 2; ++w)
            if ((i * 7 + w * 3) % 5 < 2)
                image.FillRect(static_cast<int>(x0) + 4 + w * 9, base - 5, static_cast<int>(x0) + 7 + w * 9, base - 2,
                               litWindow);
        FillTriangle(image, x0 - 2, top + 1, x1 + 2, top + 1, (x0 + x1) / 2, top - 7, roofs);
        if (i == 11) {
            image.FillRect(static_cast<int>(x0 + 7), static_cast<int>(top - 14), static_cast<int>(x0 + 13),
                           static_cast<int>(top), roofs);
            FillTriangle(image, x0 + 6, top - 13, x0 + 14, top - 13, x0 + 10, top - 30, roofs);
        }
    }
}

void PaintRoad(Image& image, int top) {
    image.FillRect(0, top, image.Width(), image.Height(), asphalt);
    for (int x = 6; x < image.Width(); x += 24)
        image.FillRect(x, top + 3, x + 12, top + 5, laneMark);
}

// The game's speed sign: a red ring round "60".
void PaintSpeedSign(Image& image, float cx, float cy, float radius) {
    FillRing(image, cx, cy, 0, radius, signRed);
    FillRing(image, cx, cy, 0, radius * 0.74f, white);
    PaintText(image, "60", cx, cy, static_cast<int>(radius * 0.95f), ink);
}

} // namespace

Image LauncherBanner() {
    Image image(383, 46);
    FillVertical(image, {62, 112, 186, 255}, {236, 206, 160, 255});
    FillRing(image, 300, 22, 0, 11, {255, 236, 190, 140});
    PaintRoofs(image, 39);
    PaintRoad(image, 39);
    // The title plate, as on the game's logo: white rim, green face.
    FillRoundRect(image, 8, 5, 180, 37, 8, {250, 250, 250, 240});
    FillRoundRect(image, 11, 8, 177, 34, 6, signGreen);
    PaintText(image, "FELMORA", 94, 21, 20, white);
    PaintSpeedSign(image, 356, 20, 15);
    return image;
}

Image LauncherIcon() {
    Image image(64, 64, {0, 0, 0, 0});
    FillRoundRect(image, 1, 1, 63, 63, 12, {250, 250, 250, 255});
    FillRoundRect(image, 4, 4, 60, 60, 9, signGreen);
    PaintText(image, "F", 32, 27, 40, white);
    image.FillRect(10, 49, 54, 54, asphalt);
    for (int x = 12; x < 54; x += 10)
        image.FillRect(x, 51, x + 5, 52, laneMark);
    return image;
}
