#include "datagen/SpeedometerPicture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/InstrumentPaint.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"

namespace {

const float pi = 3.14159265f;
const int atlasSize = 512;

// The instrument's own units (one pixel of the 1024 x 768 screen), its origin at the
// bottom left of its 277 x 183 rectangle. Both needles turn about the dial's centre.
const float centreX = 93, centreY = 91;
const float faceRadius = 64;         // the dial window
const float rimRadius = 68.5f;       // the chrome ring around it
const float revInner = 68.5f;        // the rev marker runs from 70 to 105
const float revOuter = 107.5f;
const float revAngleAt0 = -125;      // degrees from straight up, counter-clockwise
const float revDegreesPerRpm = 70.0f / 6; // per thousand
const float revTop = 8;              // thousands, the end of the scale
const float redLine = 6.5f;          // where the scale turns red

const Rgba white = {240, 242, 246, 255};
const Rgba grey = {150, 156, 168, 255};
const Rgba red = {255, 74, 52, 255};
const Rgba clear = {0, 0, 0, 0};
const Rgba well = {9, 10, 14, 255}; // behind the gear cell and the lamps
// The rev marker's arc is smoked glass over the scene, on the dial under the marker
// and, where the arc leaves the dial's quad (above its top), on the plate over it.
const Rgba glass = {8, 10, 16, 80};

const QuadMapping dial = {28, 26, 205, 156, 0.131f, 0.648f, 0.613f, 0.994f, atlasSize, atlasSize};
// The dial's picture carried on to the atlas's top edge, so that filtering at the
// quad's top edge finds the same picture beyond it.
const QuadMapping dialToTop = {28, 26, 205, 26 + (1 - 0.613f) / (0.994f - 0.613f) * 130, 0.131f, 0.648f, 0.613f, 1.0f,
                               atlasSize, atlasSize};
const QuadMapping plate = {0, 0, 277, 183, 0.001f, 0.816f, 0.006f, 0.545f, atlasSize, atlasSize};

// The speed that the needle shows when it points `angle` degrees from straight up
// turns it from 135 degrees (0 km/h) clockwise, a full turn per 320 km/h.
float SpeedAngle(float kmh) { return 135 - kmh / 320 * 360; }
float RevAngle(float thousands) { return revAngleAt0 + revDegreesPerRpm * thousands; }

// A point at radius r in the direction `angle` degrees counter-clockwise from up.
Point Polar(float angle, float r) {
    return {centreX - r * std::sin(angle * pi / 180), centreY + r * std::cos(angle * pi / 180)};
}
float AngleOf(float x, float y) { return std::atan2(-(x - centreX), y - centreY) * 180 / pi; }

Point Pixel(const QuadMapping& m, Point screen) { return {m.X(screen.x), m.Y(screen.y)}; }

void Stroke(Image& image, const QuadMapping& m, Point a, Point b, float width, Rgba colour) {
    const Point pa = Pixel(m, a), pb = Pixel(m, b);
    StrokeLine(image, pa.x, pa.y, pb.x, pb.y, width * m.Scale(), colour);
}

void Text(Image& image, const QuadMapping& m, const std::string& text, Point at, float height, Rgba colour,
          bool bold = true) {
    const Point p = Pixel(m, at);
    PaintText(image, text, p.x, p.y, static_cast<int>(std::lround(height * m.Scale())), colour, bold);
}

// Distance (negative inside) to the window the rev marker moves in: a band around the
// arc at radius 88, with a round end before the marker's 0 and a straight one just
// past the scale's end, kept under the plate's top edge.
float RevWindowDistance(float x, float y) {
    const float mid = (revInner + revOuter) / 2, half = (revOuter - revInner) / 2;
    const float r = std::hypot(x - centreX, y - centreY), a = AngleOf(x, y);
    const float from = RevAngle(0), to = RevAngle(revTop) + 2;
    float d = std::fabs(r - mid) - half;
    if (a < from) {
        const Point end = Polar(from, mid);
        d = std::hypot(x - end.x, y - end.y) - half;
    } else if (a > to) {
        d = std::max(d, r * (a - to) * pi / 180);
    }
    return std::max(d, y - 180);
}

// Chrome lit from the top left.
Rgba Chrome(float x, float y, float cx, float cy) {
    const float light = 0.5f + 0.5f * std::cos(std::atan2(y - cy, x - cx) - 2.36f);
    return Mix({78, 84, 96, 255}, {214, 219, 226, 255}, light);
}

bool OnDial(float x, float y) { return x >= 28 && x <= 205 && y >= 26 && y <= 156; }

// The rev scale: a tick every 500 rpm, digits every 1000 (under the marker's middle,
// low enough to stay on the dial), red from the red line. Dim
// as if under the glass wherever it is printed, so the parts on the dial and on the
// plate look the same.
void PaintRevScale(Image& image, const QuadMapping& m) {
    auto underGlass = [](Rgba c) { return Mix(c, {glass.r, glass.g, glass.b, 255}, glass.a / 255.0f); };
    for (int half = 0; half <= 2 * static_cast<int>(revTop); ++half) {
        const float rpm = half / 2.0f, a = RevAngle(rpm);
        const Rgba colour = underGlass(rpm >= redLine ? red : white);
        if (half % 2 == 0) {
            Stroke(image, m, Polar(a, 96), Polar(a, 106), 2.0f, colour);
            // The last digit would stand where the arc leaves the dial, over the marker.
            if (rpm < revTop) Text(image, m, std::to_string(half / 2), Polar(a, 81), 11, colour);
        } else {
            Stroke(image, m, Polar(a, 101), Polar(a, 106), 1.3f, colour);
        }
    }
    for (float rpm = redLine; rpm < revTop; rpm += 0.05f)
        Stroke(image, m, Polar(RevAngle(rpm), 105.2f), Polar(RevAngle(rpm + 0.05f), 105.2f), 2.2f, underGlass(red));
}

// The rev scale painted through a quad's mapping onto a layer of its own, then laid
// onto the picture only where the quad reads it and `where` holds, so that nothing
// spills into the atlas's other regions.
template <class Where> void PaintRevScaleWhere(Image& image, const QuadMapping& m, Where where) {
    Image layer(atlasSize, atlasSize, clear);
    PaintRevScale(layer, m);
    for (int y = m.PixelY0(); y < m.PixelY1(); ++y)
        for (int x = m.PixelX0(); x < m.PixelX1(); ++x) {
            const Rgba& p = layer.At(x, y);
            if (p.a > 0 && where(m.ScreenX(x + 0.5f), m.ScreenY(y + 0.5f)))
                BlendPixel(image, x, y, {p.r, p.g, p.b, 255}, p.a / 255.0f);
        }
}

// The dial: a dark face with the km/h scale of the needle's one turn per 320 km/h,
// and under the rev marker its part of the glass arc with the rev scale.
void PaintDial(Image& image) {
    PaintRegion(image, dialToTop, [](float x, float y) {
        const float r = std::hypot(x - centreX, y - centreY);
        if (r <= faceRadius + 0.8f) return Mix({34, 40, 52, 255}, {11, 13, 18, 255}, std::min(1.0f, r / faceRadius));
        if (RevWindowDistance(x, y) <= 0) return glass;
        return clear;
    });
    PaintRevScaleWhere(image, dialToTop, [](float, float) { return true; });
    for (int kmh = 0; kmh < 320; kmh += 10) {
        const float a = SpeedAngle(static_cast<float>(kmh));
        if (kmh % 40 == 0) {
            Stroke(image, dial, Polar(a, 50), Polar(a, 62), 2.4f, white);
            Text(image, dial, std::to_string(kmh), Polar(a, 40), 12.5f, white);
        } else if (kmh % 20 == 0) {
            Stroke(image, dial, Polar(a, 54), Polar(a, 62), 1.7f, white);
        } else {
            Stroke(image, dial, Polar(a, 57.5f), Polar(a, 62), 1.2f, grey);
        }
    }
    Text(image, dial, "km/h", {centreX, centreY - 21}, 8.5f, grey, false);
}

// The needle lies along s, its base (5 units behind the pivot) at s 0.828 and its
// tip at s 0.305; its last part, s 0.305..0.5, is also the rev marker. Screen x
// runs across it (t 0.551 at x -4, 0.6 at x 4), screen y along it.
Point NeedlePixel(float across, float along) {
    const float s = 0.828f - (along + 5) / 65 * (0.828f - 0.305f);
    const float t = 0.551f + (across + 4) / 8 * (0.6f - 0.551f);
    return {s * atlasSize, (1 - t) * atlasSize};
}

// Half widths along the needle: a short tail, the pivot, then a long taper. Grown
// sideways and past the tip for its dark edge; the tail stays at the region's end,
// where the gear cells begin.
std::vector<Point> NeedleOutline(float grow) {
    const float profile[][2] = {{-4.8f, 2.0f}, {0, 2.7f}, {40, 2.3f}, {53, 1.9f}, {59.4f, 0.35f}};
    const int n = 5;
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) points.push_back(NeedlePixel(profile[i][1] + grow, profile[i][0] + (i == n - 1) * grow));
    for (int i = n - 1; i >= 0; --i)
        points.push_back(NeedlePixel(-profile[i][1] - grow, profile[i][0] + (i == n - 1) * grow));
    return points;
}

void PaintNeedle(Image& image) {
    FillConvex(image, NeedleOutline(0.9f), {20, 8, 4, 200});
    FillConvex(image, NeedleOutline(0.0f), {255, 96, 34, 255});
    const Point a = NeedlePixel(0, -2), b = NeedlePixel(0, 55);
    StrokeLine(image, a.x, a.y, b.x, b.y, 2.5f, {255, 200, 150, 255});
}

Rgba PlateColour(float x, float y) {
    const bool inPlate = x >= 0 && y >= 0 && x <= 277 && y <= 183 &&
                         !(x < 34 && y > 149 && std::hypot(x - 34, y - 149) > 34);
    if (!inPlate) return clear;
    const float r = std::hypot(x - centreX, y - centreY);
    if (r < faceRadius) return clear;
    if (r < rimRadius) return Chrome(x, y, centreX, centreY);
    const float window = RevWindowDistance(x, y);
    if (window <= 0) return OnDial(x, y) ? clear : glass;
    if (window <= 1.4f) return {120, 128, 142, 255};
    // The housings of the gear cell and the two lamps.
    if (InRoundRect(x, y, 215, 30, 267, 90, 5)) return well;
    if (InRoundRect(x, y, 209, 24, 273, 96, 8)) return Chrome(x, y, 241, 60);
    for (float lampY : {145.0f, 112.0f}) {
        const float d = std::hypot(x - 245, y - lampY);
        if (d < 15) return well;
        if (d < 17.5f) return Chrome(x, y, 245, lampY);
    }
    const bool edge = x < 1.6f || y > 181.4f || (x < 34 && y > 149 && std::hypot(x - 34, y - 149) > 32.4f);
    if (edge) return {122, 130, 144, 255};
    return Mix({46, 51, 61, 246}, {20, 23, 29, 246}, 1 - y / 183);
}

// The plate lies over the dial and both needles: open over the dial and over the
// rev marker's arc (glass where the arc leaves the dial, with the rev scale's rest),
// with the needles' hub cap and the wells of the gear cell and the lamps.
void PaintPlate(Image& image) {
    PaintRegion(image, plate, PlateColour);
    // Over the marker only the scale's outer rim, beyond the marker's tip.
    PaintRevScaleWhere(image, plate, [](float x, float y) {
        return !OnDial(x, y) && std::hypot(x - centreX, y - centreY) > 104.8f;
    });
    Text(image, plate, "x1000", Polar(RevAngle(0), 117), 7.5f, grey, false);
    const Point hub = Pixel(plate, {centreX, centreY});
    const float k = plate.Scale();
    FillRing(image, hub.x + 0.8f * k, hub.y + 0.8f * k, 0, 7.5f * k, {0, 0, 0, 120});
    FillRing(image, hub.x, hub.y, 0, 6.5f * k, {196, 202, 212, 255});
    FillRing(image, hub.x, hub.y, 0, 3.0f * k, {60, 66, 78, 255});
}

void PaintGearCell(Image& image, float s0, float s1, float t0, float t1, const char* gear) {
    const QuadMapping cell = {215, 30, 267, 90, s0, s1, t0, t1, atlasSize, atlasSize};
    PaintRegion(image, cell, [](float x, float y) {
        if (!InRoundRect(x, y, 215.4f, 30.4f, 266.6f, 89.6f, 5)) return clear;
        return Mix({40, 45, 56, 255}, {12, 14, 19, 255}, (90 - y) / 60);
    });
    Text(image, cell, gear, {241, 59}, 50, gear[0] == 'R' ? red : white);
}

// A lamp 30 units across: lit, a glowing disc with a dark symbol; unlit, a dark disc
// with the symbol faint.
void PaintLamp(Image& image, float t0, float t1, Rgba colour, bool lit, bool shift) {
    const QuadMapping lamp = {230, 0, 260, 30, 0.001f, 0.109f, t0, t1, atlasSize, atlasSize};
    PaintRegion(image, lamp, [&](float x, float y) {
        const float r = std::hypot(x - 245, y - 15);
        if (r > 14.8f) return clear;
        if (r > 13.2f) return Rgba{14, 15, 19, 255};
        if (!lit) return Mix(Shade(colour, 0.32f), Shade(colour, 0.18f), r / 13.2f);
        return Mix(Mix(colour, {255, 255, 255, 255}, 0.55f), colour, std::min(1.0f, r / 9.0f));
    });
    const Rgba mark = lit ? Rgba{24, 18, 14, 235} : Rgba{86, 90, 100, 255};
    auto box = [&](float x0, float y0, float x1, float y1) {
        FillConvex(image, {Pixel(lamp, {245 + x0, 15 + y0}), Pixel(lamp, {245 + x1, 15 + y0}),
                           Pixel(lamp, {245 + x1, 15 + y1}), Pixel(lamp, {245 + x0, 15 + y1})},
                   mark);
    };
    if (shift) { // an arrow up: change up a gear
        FillConvex(image, {Pixel(lamp, {237, 16}), Pixel(lamp, {253, 16}), Pixel(lamp, {245, 25})}, mark);
        box(-3.2f, -8.5f, 3.2f, 1.5f);
    } else { // an engine block with its head, mount and exhaust
        box(-7, -5, 6, 4);
        box(-4.5f, 4, 2.5f, 6.5f);
        box(-2, 6.5f, 0, 8.5f);
        box(-10, -2, -7, 2);
        box(6, -2.5f, 9, 1);
        box(9, -5, 10.5f, 3.5f);
    }
}

} // namespace

Image SpeedometerPicture() {
    Image image(atlasSize, atlasSize, clear);
    PaintDial(image);
    PaintNeedle(image);
    PaintPlate(image);
    const struct {
        const char* gear;
        float s0, s1, t0, t1;
    } cells[] = {{"R", 0.656f, 0.828f, 0.602f, 0.801f}, {"1", 0.828f, 0.999f, 0.801f, 0.999f},
                 {"2", 0.828f, 0.999f, 0.602f, 0.801f}, {"3", 0.828f, 0.999f, 0.402f, 0.602f},
                 {"4", 0.828f, 0.999f, 0.203f, 0.402f}, {"5", 0.828f, 0.999f, 0.004f, 0.203f},
                 {"6", 0.656f, 0.828f, 0.801f, 0.999f}};
    for (const auto& c : cells) PaintGearCell(image, c.s0, c.s1, c.t0, c.t1, c.gear);
    const Rgba engineGreen = {96, 224, 104, 255}, shiftRed = {255, 80, 44, 255};
    PaintLamp(image, 0.564f, 0.672f, engineGreen, true, false);
    PaintLamp(image, 0.674f, 0.781f, engineGreen, false, false);
    PaintLamp(image, 0.783f, 0.891f, shiftRed, true, true);
    PaintLamp(image, 0.893f, 1.0f, shiftRed, false, true);
    return image;
}
