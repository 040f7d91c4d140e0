// Shapes for the pictures of screens and instruments: blended, with soft edges, and
// the mapping from a texture's (s, t) ranges to pixel rectangles.
#pragma once

#include "datagen/Image.h"

struct PixelRect {
    int x0, y0, x1, y1; // x1, y1 exclusive; row 0 is the top of the picture
};

// The pixels of the texture region s0..s1 x t0..t1. t = 0 is the bottom row of the
// picture: the first row in the file, which the game uploads as OpenGL's bottom row.
PixelRect RegionOf(const Image& image, float s0, float s1, float t0, float t1);
// Lays colour over the pixel with the given coverage (0..1), keeping what shows through.
void BlendPixel(Image& image, int x, int y, Rgba colour, float coverage);
// A rectangle with rounded corners and an anti-aliased edge.
void FillRoundRect(Image& image, float x0, float y0, float x1, float y1, float radius, Rgba colour);
// An anti-aliased ring between two radii (a disc when inner is 0).
void FillRing(Image& image, float cx, float cy, float inner, float outer, Rgba colour);
// A convex polygon of n corners in order (either way round), anti-aliased by 4 x 4
// supersampling, so that its inside shows no seam.
void FillConvexPolygon(Image& image, const float* xs, const float* ys, int n, Rgba colour);
// A triangle, anti-aliased by 4 x 4 supersampling.
void FillTriangle(Image& image, float ax, float ay, float bx, float by, float cx, float cy, Rgba colour);
// A straight stroke of the given width with round ends.
void StrokeLine(Image& image, float x0, float y0, float x1, float y1, float width, Rgba colour);
// A vertical gradient over the whole picture.
void FillVertical(Image& image, Rgba top, Rgba bottom);
