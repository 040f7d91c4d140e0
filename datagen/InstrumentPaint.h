// Painting tools for the instrument pictures, which the game cuts into screen quads:
// where a point of a quad lands in its picture, filled outlines and turned lettering.
#pragma once

#include <string>
#include <vector>

#include "datagen/Image.h"
#include "datagen/PictureTools.h"

// A quad of the 1024 x 768 screen, (x0, y0)-(x1, y1) in screen units (y up), drawn
// with texture coordinates s0..s1 and t0..t1 from a picture of width x height pixels
// (t = 0 at the picture's bottom, which is its first row in the file).
struct QuadMapping {
    float x0, y0, x1, y1;
    float s0, s1, t0, t1;
    int width, height;

    // Picture pixels (row 0 at the top) of a screen point, and back.
    float X(float sx) const { return (s0 + (sx - x0) / (x1 - x0) * (s1 - s0)) * width; }
    float Y(float sy) const { return (1.0f - (t0 + (sy - y0) / (y1 - y0) * (t1 - t0))) * height; }
    float ScreenX(float px) const { return x0 + (px / width - s0) / (s1 - s0) * (x1 - x0); }
    float ScreenY(float py) const { return y0 + (1.0f - py / height - t0) / (t1 - t0) * (y1 - y0); }
    // Picture pixels per screen unit across.
    float Scale() const { return (s1 - s0) * width / (x1 - x0); }
    // The pixels the quad reads, for painting every one of them.
    int PixelX0() const;
    int PixelX1() const; // exclusive
    int PixelY0() const;
    int PixelY1() const; // exclusive
};

struct Point {
    float x, y;
};

// Paints every pixel a quad reads from a function of screen points (returning straight,
// not premultiplied, colour), averaged over 3 x 3 samples a pixel for smooth edges,
// over what is there.
template <class ColourAt> void PaintRegion(Image& image, const QuadMapping& m, ColourAt colourAt) {
    for (int y = m.PixelY0(); y < m.PixelY1(); ++y)
        for (int x = m.PixelX0(); x < m.PixelX1(); ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 9; ++k) {
                const Rgba c = colourAt(m.ScreenX(x + (k % 3 + 0.5f) / 3), m.ScreenY(y + (k / 3 + 0.5f) / 3));
                sum[0] += c.r * c.a, sum[1] += c.g * c.a, sum[2] += c.b * c.a, sum[3] += c.a;
            }
            if (sum[3] <= 0.0f) continue;
            const Rgba average = {static_cast<uint8_t>(sum[0] / sum[3] + 0.5f), static_cast<uint8_t>(sum[1] / sum[3] + 0.5f),
                                  static_cast<uint8_t>(sum[2] / sum[3] + 0.5f), 255};
            BlendPixel(image, x, y, average, sum[3] / 9.0f / 255.0f);
        }
}

// Whether a point lies in the rectangle with corners rounded by radius.
bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float radius);
// A convex outline, anti-aliased; points in picture pixels, in either winding.
void FillConvex(Image& image, const std::vector<Point>& points, Rgba colour);
// Like PaintText, with the letters turned by `radians` counter-clockwise as seen in
// the picture (row 0 at the top) about their centre (cx, cy).
void PaintTurnedText(Image& image, const std::string& utf8, float cx, float cy, int pixelHeight, Rgba colour,
                     float radians, bool bold = true);
