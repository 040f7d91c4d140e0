#include "datagen/CompassPicture.h"

#include <algorithm>
#include <cmath>

#include "datagen/InstrumentPaint.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"

namespace {

const float pi = 3.14159265f;
const int size = 256;
const float centre = size / 2.0f;

// Texture radii (fractions of the picture's width) of what the compass draws from
// where. The turning card spans 0.26..0.42, but the fixed centre covers it up to the
// screen radius 0.7 R (0.315 on the card) and the bezel from 0.89 R (0.401): only
// 0.315..0.401 of the card is ever seen. The centre's own rim, 0.26..0.28, is read
// by the centre, not by the card.
const float centreEdge = 0.28f;
const float cardSeenFrom = 0.315f, cardSeenTo = 0.401f;
const float bezelFrom = 0.43f;

const Rgba clear = {0, 0, 0, 0};
const Rgba white = {240, 242, 246, 255};
const Rgba red = {255, 74, 52, 255};

float Radius(float x, float y) { return std::hypot(x - centre, y - centre) / size; }

// Chrome lit from the top left of the picture (row 0 at the top).
Rgba Chrome(float x, float y) {
    const float light = 0.5f + 0.5f * std::cos(std::atan2(y - centre, x - centre) + 2.36f);
    return Mix({70, 76, 88, 255}, {214, 219, 226, 255}, light);
}

Rgba Rings(float x, float y) {
    const float r = Radius(x, y);
    if (r > 0.5f) return clear;
    if (r >= bezelFrom) {
        if (r > 0.492f || r < bezelFrom + 0.006f) return {20, 22, 28, 255};
        return Chrome(x, y);
    }
    if (r >= 0.26f && r < centreEdge) return Chrome(x, y); // the centre's rim
    if (r >= centreEdge)
        return Mix({62, 70, 86, 255}, {40, 46, 58, 255}, std::clamp((r - cardSeenFrom) / (cardSeenTo - cardSeenFrom), 0.0f, 1.0f));
    return Mix({30, 35, 46, 255}, {12, 14, 20, 255}, r / 0.26f);
}

// A point `turn` radians counter-clockwise from the top, at texture radius r.
Point Around(float turn, float r) { return {centre - r * size * std::sin(turn), centre - r * size * std::cos(turn)}; }

// The card turns with the way the car is seen going, so its letters stand with their
// tops outwards: the one at the top reads upright.
void PaintCard(Image& image) {
    for (int i = 0; i < 72; ++i) {
        const float turn = i * pi / 36;
        const bool eighth = i % 9 == 0;
        if (i % 18 == 0) continue; // the letters stand there
        const Point a = Around(turn, eighth ? 0.372f : 0.384f), b = Around(turn, 0.399f);
        StrokeLine(image, a.x, a.y, b.x, b.y, eighth ? 3.0f : 1.6f, eighth ? white : Rgba{170, 176, 188, 255});
    }
    // Counter-clockwise from the top: north, west, south, east.
    const char* letters[4] = {"Š", "V", "P", "R"};
    for (int i = 0; i < 4; ++i) {
        const float turn = i * pi / 2;
        const Point p = Around(turn, 0.358f);
        PaintTurnedText(image, letters[i], p.x, p.y, 26, i == 0 ? red : white, turn);
    }
}

// The fixed centre: the car's arrow pointing the way it is seen going, up.
void PaintCentre(Image& image) {
    const float u = size / 100.0f;
    FillConvex(image, {{centre, centre - 19 * u}, {centre + 11 * u, centre + 13 * u}, {centre, centre + 7 * u},
                       {centre - 11 * u, centre + 13 * u}},
               {12, 10, 8, 160});
    FillConvex(image, {{centre, centre - 17 * u}, {centre + 9 * u, centre + 11 * u}, {centre, centre + 5 * u}}, {255, 196, 64, 255});
    FillConvex(image, {{centre, centre - 17 * u}, {centre, centre + 5 * u}, {centre - 9 * u, centre + 11 * u}}, {226, 150, 40, 255});
}

// The index on the fixed bezel that the heading is read against.
void PaintIndex(Image& image) {
    const float top = centre - 0.49f * size, tip = centre - 0.425f * size;
    FillConvex(image, {{centre - 7, top}, {centre + 7, top}, {centre, tip}}, {255, 150, 40, 255});
}

} // namespace

Image CompassPicture() {
    Image image(size, size, clear);
    const QuadMapping whole = {0, 0, static_cast<float>(size), static_cast<float>(size), 0, 1, 0, 1, size, size};
    // Screen and picture units coincide here; rows run down, so flip y back.
    PaintRegion(image, whole, [](float x, float y) { return Rings(x, size - y); });
    PaintCard(image);
    PaintCentre(image);
    PaintIndex(image);
    return image;
}
