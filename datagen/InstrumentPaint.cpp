/*
 * Maps screen quads to the pixels they read, tests points against rounded rectangles, fills convex
 * outlines as triangle fans and paints turned lettering. PaintTurnedText draws the text upright
 * into a scratch square with PaintText, then turns each target pixel back into that square and
 * blends in a bilinear, alpha-weighted sample.
 */
#include "datagen/InstrumentPaint.h"

#include <algorithm>
#include <cmath>

#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"

int QuadMapping::PixelX0() const { return std::max(0, static_cast<int>(std::floor(s0 * width))); }
int QuadMapping::PixelX1() const { return std::min(width, static_cast<int>(std::ceil(s1 * width))); }
// Rows run down while t runs up, so the top row comes from t1: the life bar's band (t 0.64 to
// 0.99, height 256) reads rows floor(0.01 * 256) = 2 up to ceil(0.36 * 256) = 93, exclusive.
int QuadMapping::PixelY0() const { return std::max(0, static_cast<int>(std::floor((1.0f - t1) * height))); }
int QuadMapping::PixelY1() const { return std::min(height, static_cast<int>(std::ceil((1.0f - t0) * height))); }

bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    // qx and qy measure how far the point lies beyond the box shrunk by radius; both are above
    // zero only in a corner. With radius 7 and the box starting at (0.5, 40.5), the point (1, 41)
    // gives qx = qy = 6.5, and 84.5 > 49, so the point is outside.
    const float qx = std::max({x0 + radius - x, x - (x1 - radius), 0.0f});
    const float qy = std::max({y0 + radius - y, y - (y1 - radius), 0.0f});
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
}

void FillConvex(Image& image, const std::vector<Point>& points, Rgba colour) {
    // Fewer than three points paint nothing; the fan from the first point covers the outline only
    // when it is convex.
    if (points.size() < 3) return;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        FillTriangle(image, points[0].x, points[0].y, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y,
                     colour);
}

namespace {

// Bilinear sample of a picture at a point in pixels; transparent outside it.
Rgba Sample(const Image& image, float x, float y) {
    // Pixel centres sit at half-pixel offsets, so ix and iy pick the top-left of the four nearest
    // centres, and ax and ay weight the right and lower ones.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float ax = fx - ix, ay = fy - iy;
    float sum[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const int px = ix + k % 2, py = iy + k / 2;
        if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) continue;
        const float w = (k % 2 ? ax : 1 - ax) * (k / 2 ? ay : 1 - ay);
        const Rgba& p = image.At(px, py);
        // Premultiplied, so transparent neighbours do not darken the edge.
        sum[0] += w * p.r * p.a;
        sum[1] += w * p.g * p.a;
        sum[2] += w * p.b * p.a;
        sum[3] += w * p.a;
    }
    if (sum[3] <= 0.0f) return {0, 0, 0, 0};
    auto channel = [&](float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, v / sum[3]))); };
    // Dividing by the alpha sum undoes the premultiplying; alpha is that sum itself, at most 255
    // because the weights add up to at most 1.
    return {channel(sum[0]), channel(sum[1]), channel(sum[2]), static_cast<uint8_t>(std::lround(sum[3]))};
}

} // namespace

void PaintTurnedText(Image& image, const std::string& utf8, float cx, float cy, int pixelHeight, Rgba colour,
                     float radians, bool bold) {
    // The square is the text's width or height, whichever is larger, plus 4 pixels each side: text
    // 60 wide at height 20 gives half 34.
    const int half = std::max(TextWidth(utf8, pixelHeight, bold), pixelHeight) / 2 + 4;
    Image letters(2 * half, 2 * half, {colour.r, colour.g, colour.b, 0});
    PaintText(letters, utf8, static_cast<float>(half), static_cast<float>(half), pixelHeight, colour, bold);
    const float c = std::cos(radians), s = std::sin(radians);
    // 1.42 is just above the square root of 2, so the turned square's corners stay inside the
    // scanned box at any angle.
    const int reach = static_cast<int>(std::ceil(half * 1.42f));
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            // Row 0 is at the top, so a counter-clockwise turn as seen is clockwise in
            // (x, y); undo it to find where the pixel comes from.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float lx = dx * c - dy * s, ly = dx * s + dy * c;
            const Rgba p = Sample(letters, lx + half, ly + half);
            if (p.a > 0) BlendPixel(image, x, y, {p.r, p.g, p.b, 255}, p.a / 255.0f);
        }
}
