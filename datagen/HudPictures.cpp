// The driving instruments in GUI/: the life bar, the speedometer atlas and the
// compass (the town map beside them is drawn with the town). Each region sits where
// the instrument's drawing cuts it out.
#include <cmath>
#include <string>

#include "datagen/CompassPicture.h"
#include "datagen/Generator.h"
#include "datagen/InstrumentPaint.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/SpeedometerPicture.h"
#include "datagen/TgaWriter.h"

namespace {

const int lifeSize = 256;
const Rgba clear = {0, 0, 0, 0};

// The bar's quads in its own units (its width is 100), as the life bar draws them.
const QuadMapping band = {0, 40, 100, 75.7f, 0.01f, 0.99f, 0.64f, 0.99f, lifeSize, lifeSize};
const QuadMapping scale = {0, 0, 100, 29.7f, 0, 1, 0, 0.297f, lifeSize, lifeSize};
const QuadMapping marker = {0, 15, 9, 35, 0, 0.07f, 0.305f, 0.398f, lifeSize, lifeSize};

// Where the marker's point stands for a life of 0..100: its left edge moves 0.9 a
// unit of life, and the point is in its middle.
float LifeX(float life) { return 4.5f + 0.9f * life; }

Point At(const QuadMapping& m, float x, float y) { return {m.X(x), m.Y(y)}; }

void FillBox(Image& image, const QuadMapping& m, float x0, float y0, float x1, float y1, Rgba colour) {
    FillConvex(image, {At(m, x0, y0), At(m, x1, y0), At(m, x1, y1), At(m, x0, y1)}, colour);
}

// The band is tinted from red to green by life, so it is painted in greys: a light,
// glossy bar with a dark rim and a dark heart, which the tint keeps dark.
void PaintBand(Image& image) {
    PaintRegion(image, band, [](float x, float y) {
        if (!InRoundRect(x, y, 0.5f, 40.5f, 99.5f, 75.2f, 7)) return clear;
        if (!InRoundRect(x, y, 2.2f, 42.2f, 97.8f, 73.5f, 5.5f)) return Rgba{40, 40, 40, 255};
        const float down = (73.5f - y) / 31.3f;
        Rgba c = Mix({255, 255, 255, 255}, {178, 178, 178, 255}, down);
        if (down < 0.42f && InRoundRect(x, y, 5, 60, 95, 72, 4)) c = Mix(c, {255, 255, 255, 255}, 0.55f);
        return c;
    });
    // A heart at the bar's left end: two lobes and a point.
    const float k = band.Scale();
    const Rgba heart = {46, 46, 46, 235};
    const Point left = At(band, 10.3f, 60.2f), right = At(band, 15.7f, 60.2f);
    FillRing(image, left.x, left.y, 0, 3.3f * k, heart);
    FillRing(image, right.x, right.y, 0, 3.3f * k, heart);
    FillConvex(image, {At(band, 7.1f, 59.2f), At(band, 18.9f, 59.2f), At(band, 13, 51.5f)}, heart);
}

// The scale runs from red (no life) through amber to green under the marker's point,
// with a tick every ten and a dark backing so that it reads over the sky.
void PaintScale(Image& image) {
    PaintRegion(image, scale, [](float x, float y) {
        if (!InRoundRect(x, y, 0.3f, 0.3f, 99.7f, 29.4f, 5)) return clear;
        if (y >= 10 && y <= 15 && x >= LifeX(0) && x <= LifeX(100)) {
            const float life = (x - LifeX(0)) / 0.9f;
            return life < 50 ? Mix({235, 52, 40, 255}, {250, 190, 40, 255}, life / 50)
                             : Mix({250, 190, 40, 255}, {70, 210, 80, 255}, (life - 50) / 50);
        }
        return Rgba{12, 14, 20, 150};
    });
    for (int life = 0; life <= 100; life += 10) {
        const bool major = life % 50 == 0;
        const float x = LifeX(static_cast<float>(life)), half = major ? 0.8f : 0.5f;
        FillBox(image, scale, x - half, major ? 2.5f : 5, x + half, 10, {236, 238, 242, 255});
    }
}

// A slider thumb whose point, in the middle of its bottom edge, sits on the scale.
void PaintMarker(Image& image) {
    const Rgba edge = {20, 22, 28, 230}, face = {248, 248, 250, 255};
    FillConvex(image, {At(marker, 0.2f, 24), At(marker, 8.8f, 24), At(marker, 4.5f, 15.1f)}, edge);
    FillBox(image, marker, 0.2f, 23, 8.8f, 34.8f, edge);
    FillConvex(image, {At(marker, 1.2f, 24), At(marker, 7.8f, 24), At(marker, 4.5f, 16.6f)}, face);
    FillBox(image, marker, 1.2f, 23.5f, 7.8f, 33.8f, face);
}

Image LifeBarPicture() {
    Image image(lifeSize, lifeSize, clear);
    PaintBand(image);
    PaintScale(image);
    PaintMarker(image);
    return image;
}

void GenerateHudPictures(const std::string& datasetDir) {
    const std::string dir = datasetDir + "GUI/";
    MakeFolder(dir);
    WriteTga(dir + "gyvybe.tga", LifeBarPicture(), 32);
    WriteTga(dir + "speedas.tga", SpeedometerPicture(), 32);
    WriteTga(dir + "kompasas.tga", CompassPicture(), 32);
}

} // namespace

REGISTER_GENERATOR(hud_pictures, GenerateHudPictures);
