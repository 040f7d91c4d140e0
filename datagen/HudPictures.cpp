// The driving instruments in GUI/: the life bar, the speedometer atlas, the compass
// and the town map. Each region sits where the instrument's drawing cuts it out.
#include <cmath>
#include <string>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TgaWriter.h"

namespace {

const float pi = 3.14159265f;
const Rgba white = {255, 255, 255, 255};
const Rgba panel = {22, 26, 34, 235};
const Rgba red = {226, 46, 38, 255};

// The bar is tinted red to green by life, so it is painted light; the scale below it
// and the marker that slides along the scale are white.
Image LifeBar() {
    Image image(256, 256, {0, 0, 0, 0});
    const PixelRect band = RegionOf(image, 0.01f, 0.99f, 0.64f, 0.99f);
    FillRoundRect(image, band.x0, band.y0, band.x1, band.y1, 16, {235, 235, 235, 255});
    FillRoundRect(image, band.x0 + 6, band.y0 + 6, band.x1 - 6, band.y0 + 24, 9, {255, 255, 255, 160});
    const PixelRect scale = RegionOf(image, 0.0f, 1.0f, 0.0f, 0.297f);
    for (int i = 0; i <= 10; ++i) {
        const float x = 4 + i * (scale.x1 - 8) / 10.0f;
        StrokeLine(image, x, scale.y0 + 4, x, scale.y0 + (i % 5 ? 24 : 40), i % 5 ? 3 : 5, white);
    }
    StrokeLine(image, 4, scale.y0 + 4, scale.x1 - 4, scale.y0 + 4, 4, white);
    const PixelRect marker = RegionOf(image, 0.0f, 0.07f, 0.305f, 0.398f);
    FillTriangle(image, marker.x0, marker.y1, marker.x1, marker.y1, (marker.x0 + marker.x1) / 2.0f, marker.y0,
                 white);
    return image;
}

// Maps a point of the instrument's screen rectangle to atlas pixels through the
// rectangle's texture region, the way the dial and frame quads are drawn.
struct QuadMapping {
    float screenX0, screenY0, screenX1, screenY1;
    PixelRect pixels;
    float X(float sx) const { return pixels.x0 + (sx - screenX0) / (screenX1 - screenX0) * (pixels.x1 - pixels.x0); }
    float Y(float sy) const { return pixels.y1 - (sy - screenY0) / (screenY1 - screenY0) * (pixels.y1 - pixels.y0); }
    float Scale() const { return (pixels.x1 - pixels.x0) / (screenX1 - screenX0); }
};

// A point at radius r (screen units) in the direction that is `angle` degrees
// counter-clockwise from straight up, around the dial centre (93, 91).
void DialPoint(float angle, float r, float& sx, float& sy) {
    sx = 93 - r * std::sin(angle * pi / 180);
    sy = 91 + r * std::cos(angle * pi / 180);
}

void PaintDial(Image& image) {
    const QuadMapping m{28, 26, 205, 156, RegionOf(image, 0.131f, 0.648f, 0.613f, 0.994f)};
    const float cx = m.X(93), cy = m.Y(91), k = m.Scale();
    FillRoundRect(image, m.pixels.x0, m.pixels.y0, m.pixels.x1, m.pixels.y1, 10, {14, 16, 22, 255});
    FillRing(image, cx, cy, 62 * k, 65 * k, {120, 128, 140, 255});
    for (int v = 0; v < 320; v += 10) { // the needle turns a full circle over 0..320 km/h
        float x0, y0, x1, y1;
        const float angle = 135 - v / 320.0f * 360;
        DialPoint(angle, 62, x0, y0);
        DialPoint(angle, v % 40 ? 57 : 52, x1, y1);
        StrokeLine(image, m.X(x0), m.Y(y0), m.X(x1), m.Y(y1), v % 40 ? 1.5f : 3, v >= 240 ? red : white);
        if (v % 40 == 0) {
            DialPoint(angle, 42, x0, y0);
            PaintText(image, std::to_string(v), m.X(x0), m.Y(y0), static_cast<int>(11 * k), white);
        }
    }
    // The rev marker's track: from 125 degrees right of up at 0, 70 degrees per 6000 rpm.
    for (int rpm = 0; rpm <= 8; ++rpm) {
        float x0, y0, x1, y1;
        const float angle = 70 * rpm / 6.0f - 125;
        DialPoint(angle, 66, x0, y0);
        DialPoint(angle, 72, x1, y1);
        StrokeLine(image, m.X(x0), m.Y(y0), m.X(x1), m.Y(y1), 2, rpm >= 7 ? red : white);
    }
    PaintText(image, "km/h", cx, m.Y(66), static_cast<int>(10 * k), {170, 176, 186, 255}, false);
    FillRing(image, cx, cy, 0, 7 * k, {60, 64, 72, 255});
}

// The needle lies along s with its base at s 0.828 and its tip at s 0.305; the rev
// marker is drawn from the tip's last part (s 0.305..0.5).
void PaintNeedle(Image& image) {
    const PixelRect r = RegionOf(image, 0.305f, 0.828f, 0.551f, 0.6f);
    const float mid = (r.y0 + r.y1) / 2.0f;
    FillTriangle(image, r.x1 - 1, r.y0 + 2, r.x1 - 1, r.y1 - 2, r.x0 + 1, mid, {255, 92, 40, 255});
    StrokeLine(image, r.x1 - 4, mid, r.x0 + 8, mid, 2, {255, 200, 160, 255});
}

// A bezel around the dial, open inside so the dial and needles show through.
void PaintFrame(Image& image) {
    const QuadMapping m{0, 0, 277, 183, RegionOf(image, 0.001f, 0.816f, 0.006f, 0.545f)};
    const float k = m.Scale();
    for (int y = m.pixels.y0; y < m.pixels.y1; ++y)
        for (int x = m.pixels.x0; x < m.pixels.x1; ++x) {
            const float sx = m.screenX0 + (x + 0.5f - m.pixels.x0) / k;
            const float sy = m.screenY0 + (m.pixels.y1 - y - 0.5f) / k;
            const float r = std::hypot(sx - 93, sy - 91);
            if (r > 74 && r < 86 && sy < 170) BlendPixel(image, x, y, {70, 76, 88, 255}, std::fmin(1, 86 - r));
        }
    FillRoundRect(image, m.X(206), m.Y(95), m.X(274), m.Y(24), 8, {70, 76, 88, 255});
    FillRoundRect(image, m.X(211), m.Y(92), m.X(269), m.Y(27), 6, {14, 16, 22, 255});
}

void PaintGearCell(Image& image, float s0, float s1, float t0, float t1, const char* gear) {
    const PixelRect r = RegionOf(image, s0, s1, t0, t1);
    FillRoundRect(image, r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2, 8, {14, 16, 22, 255});
    PaintText(image, gear, (r.x0 + r.x1) / 2.0f, (r.y0 + r.y1) / 2.0f, 64, gear[0] == 'R' ? red : white);
}

void PaintLamp(Image& image, float t0, float t1, Rgba colour, bool lit, bool shift) {
    const PixelRect r = RegionOf(image, 0.001f, 0.109f, t0, t1);
    const float cx = (r.x0 + r.x1) / 2.0f, cy = (r.y0 + r.y1) / 2.0f, rad = (r.x1 - r.x0) / 2.0f - 2;
    FillRing(image, cx, cy, 0, rad, {30, 32, 38, 255});
    FillRing(image, cx, cy, 0, rad - 4, lit ? colour : Shade(colour, 0.3f));
    const Rgba mark = lit ? Rgba{20, 20, 20, 255} : Rgba{70, 70, 70, 255};
    if (shift) {
        FillTriangle(image, cx - 14, cy + 2, cx + 14, cy + 2, cx, cy - 16, mark);
        image.FillRect(static_cast<int>(cx - 5), static_cast<int>(cy), static_cast<int>(cx + 5),
                       static_cast<int>(cy + 16), mark);
    } else {
        FillRoundRect(image, cx - 16, cy - 9, cx + 16, cy + 11, 4, mark); // an engine block
        FillRoundRect(image, cx - 9, cy - 15, cx + 5, cy - 8, 2, mark);
    }
}

Image Speedometer() {
    Image image(512, 512, {0, 0, 0, 0});
    PaintDial(image);
    PaintNeedle(image);
    PaintFrame(image);
    const struct {
        const char* gear;
        float s0, s1, t0, t1;
    } cells[] = {{"R", 0.656f, 0.828f, 0.602f, 0.801f}, {"1", 0.828f, 0.999f, 0.801f, 0.999f},
                 {"2", 0.828f, 0.999f, 0.602f, 0.801f}, {"3", 0.828f, 0.999f, 0.402f, 0.602f},
                 {"4", 0.828f, 0.999f, 0.203f, 0.402f}, {"5", 0.828f, 0.999f, 0.004f, 0.203f},
                 {"6", 0.656f, 0.828f, 0.801f, 0.999f}};
    for (const auto& c : cells) PaintGearCell(image, c.s0, c.s1, c.t0, c.t1, c.gear);
    PaintLamp(image, 0.564f, 0.672f, {90, 220, 90, 255}, true, false);
    PaintLamp(image, 0.674f, 0.781f, {90, 220, 90, 255}, false, false);
    PaintLamp(image, 0.783f, 0.891f, {255, 70, 50, 255}, true, true);
    PaintLamp(image, 0.893f, 1.0f, {255, 70, 50, 255}, false, true);
    return image;
}

// Laid out around the centre: the turning card ring (texture radius 0.26..0.42) with
// the four directions, Š (north, up) first; the fixed centre (up to 0.28) with the car's
// arrow; the bezel (0.43..0.5).
Image Compass() {
    const int size = 256;
    Image image(size, size, {0, 0, 0, 0});
    const float c = size / 2.0f;
    FillRing(image, c, c, 0.26f * size, 0.42f * size, {236, 232, 220, 255});
    for (int i = 0; i < 32; ++i) {
        const float a = i * pi / 16;
        const float inner = (i % 8 ? 0.38f : 0.34f) * size;
        StrokeLine(image, c - inner * std::sin(a), c - inner * std::cos(a), c - 0.415f * size * std::sin(a),
                   c - 0.415f * size * std::cos(a), i % 8 ? 2 : 4, {40, 44, 52, 255});
    }
    const char* letters[4] = {"Š", "V", "P", "R"}; // counter-clockwise from up: N, W, S, E
    for (int i = 0; i < 4; ++i) {
        const float a = i * pi / 2;
        PaintText(image, letters[i], c - 0.305f * size * std::sin(a), c - 0.305f * size * std::cos(a), 26,
                  i == 0 ? red : Rgba{40, 44, 52, 255});
    }
    FillRing(image, c, c, 0, 0.255f * size, {28, 32, 42, 235});
    FillTriangle(image, c, c - 0.18f * size, c - 0.1f * size, c + 0.12f * size, c + 0.1f * size,
                 c + 0.12f * size, {255, 190, 60, 255});
    FillRing(image, c, c, 0.43f * size, 0.5f * size - 1, {70, 76, 88, 255});
    FillRing(image, c, c, 0.445f * size, 0.455f * size, {150, 156, 166, 255});
    return image;
}

void GenerateHudPictures(const std::string& datasetDir) {
    const std::string dir = datasetDir + "GUI/";
    MakeFolder(dir);
    WriteTga(dir + "gyvybe.tga", LifeBar(), 32);
    WriteTga(dir + "speedas.tga", Speedometer(), 32);
    WriteTga(dir + "kompasas.tga", Compass(), 32);
}

} // namespace

REGISTER_GENERATOR(hud_pictures, GenerateHudPictures);
