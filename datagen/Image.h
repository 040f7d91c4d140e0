// An RGBA picture that the generators paint into, and the writers store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
};

class Image {
public:
    Image(int width, int height, Rgba fill = {0, 0, 0, 255});

    int Width() const { return width; }
    int Height() const { return height; }
    // Row 0 is the top of the picture.
    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Out-of-range points are ignored, so shapes may run over the edges.
    void Set(int x, int y, Rgba colour);
    void FillRect(int x0, int y0, int x1, int y1, Rgba colour); // x1, y1 exclusive

private:
    int width;
    int height;
    std::vector<Rgba> pixels;
};
