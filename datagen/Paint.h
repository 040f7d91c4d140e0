// Small painting tools shared by the generators of model textures: deterministic grain,
// shaded rectangles and colour mixing.
#pragma once

#include <cstdint>

#include "datagen/Image.h"

Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float factor); // factor 1 keeps the colour
// A repeatable pseudo-random value in [0, 1) for one point and seed.
float Hash01(int x, int y, int seed);
// Smooth value noise in [0, 1) with features about `scale` pixels wide.
float ValueNoise(float x, float y, float scale, int seed);
// Fills a rectangle (x1, y1 exclusive) with the colour, varied by grain of the given
// strength (0.1 = about ten per cent brighter or darker).
void FillGrain(Image& image, int x0, int y0, int x1, int y1, Rgba colour, float strength, int seed);
// A one-pixel frame inside the rectangle.
void FrameRect(Image& image, int x0, int y0, int x1, int y1, Rgba colour);
// A vertical gradient from top to bottom colour over the rectangle.
void FillGradient(Image& image, int x0, int y0, int x1, int y1, Rgba top, Rgba bottom);
void FillDisc(Image& image, float cx, float cy, float radius, Rgba colour);
