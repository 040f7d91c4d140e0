/*
 * Keeps the pixels row after row in one vector of width times height; Set drops points off the
 * picture and FillRect clamps its box, so shapes may run past the edges.
 */
#include "datagen/Image.h"

#include <algorithm>

Image::Image(int width, int height, Rgba fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    At(x, y) = colour;
}

void Image::FillRect(int x0, int y0, int x1, int y1, Rgba colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) At(x, y) = colour;
}
