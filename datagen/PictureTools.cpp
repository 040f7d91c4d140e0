/*
 * Anti-aliased drawing onto RGBA images. Rounded rectangles, rings and strokes describe their
 * shape as a signed distance. FillByDistance turns the distance at each pixel centre within a
 * padded box into coverage. Polygons and triangles instead count how many of 4 x 4 sample points
 * lie inside every edge. Both paths end in BlendPixel, which lays the colour over what is already
 * there with straight alpha, so later shapes show earlier ones through their partly transparent
 * parts.
 */
#include "datagen/PictureTools.h"

#include <algorithm>
#include <cmath>

#include "datagen/Paint.h"

namespace {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Coverage of a pixel by a shape whose signed distance (negative inside) is d.
float EdgeCoverage(float d) { return Clamp01(0.5f - d); }

template <class Distance> void FillByDistance(Image& image, float x0, float y0, float x1, float y1, Distance distance,
                                               Rgba colour) {
    // Padding by a pixel on each side, then clipping to the image, reaches edge pixels of partial
    // coverage without leaving the picture.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(image.Width(), static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(image.Height(), static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // A centre exactly on the boundary gets coverage 0.5; one half a pixel inside gets
            // full coverage.
            const float coverage = EdgeCoverage(distance(x + 0.5f, y + 0.5f));
            if (coverage > 0.0f) BlendPixel(image, x, y, colour, coverage);
        }
}

// Its sign tells on which side of the line from a to b the point p lies; it is zero on the line.
float Cross(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

} // namespace

PixelRect RegionOf(const Image& image, float s0, float s1, float t0, float t1) {
    const float w = static_cast<float>(image.Width());
    const float h = static_cast<float>(image.Height());
    // t is flipped, so t1 picks the top row: in a 512-row picture t 0.2..0.9 gives rows 51..410.
    return {static_cast<int>(std::lround(s0 * w)), static_cast<int>(std::lround((1.0f - t1) * h)),
            static_cast<int>(std::lround(s1 * w)), static_cast<int>(std::lround((1.0f - t0) * h))};
}

void BlendPixel(Image& image, int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
    Rgba& under = image.At(x, y);
    // Effective source alpha is coverage times the colour's alpha; each channel is the
    // alpha-weighted sum divided by the new alpha. Half coverage of opaque white over a
    // transparent pixel yields white at alpha 128.
    const float a = Clamp01(coverage) * colour.a / 255.0f;
    const float underA = under.a / 255.0f;
    const float outA = a + underA * (1.0f - a);
    // When both source and pixel are transparent there is nothing to weight by, so the pixel is
    // left unchanged.
    if (outA <= 0.0f) return;
    auto channel = [&](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>(std::lround((top * a + bottom * underA * (1.0f - a)) / outA));
    };
    under = {channel(colour.r, under.r), channel(colour.g, under.g), channel(colour.b, under.b),
             static_cast<uint8_t>(std::lround(outA * 255.0f))};
}

void FillRoundRect(Image& image, float x0, float y0, float x1, float y1, float radius, Rgba colour) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // hx and hy are the half-sizes of the inner rectangle whose corners are the centres of the
    // rounded arcs.
    const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    FillByDistance(image, x0, y0, x1, y1,
                   [&](float px, float py) {
                       const float qx = std::max(std::fabs(px - cx) - hx, 0.0f);
                       const float qy = std::max(std::fabs(py - cy) - hy, 0.0f);
                       const float inside = std::min(std::max(std::fabs(px - cx) - hx, std::fabs(py - cy) - hy), 0.0f);
                       // Outside the inner rectangle this is the distance to it; inside, the
                       // negative distance to its nearest side. Subtracting the radius gives
                       // rounded corners.
                       return std::sqrt(qx * qx + qy * qy) + inside - radius;
                   },
                   colour);
}

void FillRing(Image& image, float cx, float cy, float inner, float outer, Rgba colour) {
    FillByDistance(image, cx - outer, cy - outer, cx + outer, cy + outer,
                   [&](float px, float py) {
                       const float r = std::hypot(px - cx, py - cy);
                       // Negative only between the radii; with inner 0, inner - r is never
                       // positive, so the result is a disc.
                       return std::max(r - outer, inner - r);
                   },
                   colour);
}

void FillConvexPolygon(Image& image, const float* xs, const float* ys, int n, Rgba colour) {
    if (n < 3) return;
    float area = 0.0f;
    // The fan sum is twice the signed area. Its sign fixes the winding, so the edge test works for
    // either order; a zero area draws nothing.
    for (int k = 1; k + 1 < n; ++k) area += Cross(xs[0], ys[0], xs[k], ys[k], xs[k + 1], ys[k + 1]);
    if (area == 0.0f) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + n))));
    const int y0 = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + n))));
    const int x1 = std::min(image.Width(), static_cast<int>(std::ceil(*std::max_element(xs, xs + n))) + 1);
    const int y1 = std::min(image.Height(), static_cast<int>(std::ceil(*std::max_element(ys, ys + n))) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int inside = 0;
            // A sample counts when it lies on or inside every edge; the pixel's coverage is the
            // count over 16.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
                    bool in = true;
                    for (int k = 0; k < n && in; ++k) {
                        const int next = (k + 1) % n;
                        in = sign * Cross(xs[k], ys[k], xs[next], ys[next], px, py) >= 0;
                    }
                    inside += in;
                }
            if (inside) BlendPixel(image, x, y, colour, inside / 16.0f);
        }
}

void FillTriangle(Image& image, float ax, float ay, float bx, float by, float cx, float cy, Rgba colour) {
    const float xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
    FillConvexPolygon(image, xs, ys, 3, colour);
}

void StrokeLine(Image& image, float x0, float y0, float x1, float y1, float width, Rgba colour) {
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor keeps a zero-length stroke from dividing by zero and draws it as a round dot of
    // the given width.
    const float lengthSq = std::max(dx * dx + dy * dy, 1e-6f);
    const float r = width / 2;
    FillByDistance(image, std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
                   [&](float px, float py) {
                       // Projecting onto the segment and clamping to its ends makes the distance
                       // grow radially past each end, which gives the round caps.
                       const float t = Clamp01(((px - x0) * dx + (py - y0) * dy) / lengthSq);
                       return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - r;
                   },
                   colour);
}

void FillVertical(Image& image, Rgba top, Rgba bottom) {
    for (int y = 0; y < image.Height(); ++y) {
        // Uses the same row mapping as FillGradient over the whole picture, assigning pixels
        // rather than blending them.
        const Rgba c = Mix(top, bottom, image.Height() > 1 ? y / float(image.Height() - 1) : 0.0f);
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = c;
    }
}
