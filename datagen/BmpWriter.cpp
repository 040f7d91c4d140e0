/*
 * Writes an Image as an uncompressed BMP. It fills a 54-byte file and info header, then a zeroed
 * pixel buffer laid out bottom row first in blue-green-red(-alpha) order, with each row padded to
 * four bytes. Header and pixels go out in one file.
 */
#include "datagen/BmpWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void PutU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

void WriteBmpImage(const std::string& path, const Image& image, int bitsPerPixel) {
    if (bitsPerPixel != 24 && bitsPerPixel != 32) throw std::runtime_error("BMP depth must be 24 or 32: " + path);
    const int width = image.Width();
    const int height = image.Height();
    // Example: 3 pixels at 24 bits take 9 bytes, padded to 12.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * bitsPerPixel / 8 + 3) & ~3u;
    const uint32_t imageSize = rowBytes * height;

    // The remaining header bytes stay zero, which means no compression and no colour table.
    uint8_t header[54] = {'B', 'M'};
    PutU32(header + 2, 54 + imageSize);
    PutU32(header + 10, 54);
    PutU32(header + 14, 40);
    PutU32(header + 18, width);
    PutU32(header + 22, height); // positive: bottom-up rows
    header[26] = 1;              // planes
    header[28] = static_cast<uint8_t>(bitsPerPixel);
    PutU32(header + 34, imageSize);
    PutU32(header + 38, 2835); // 72 dpi
    PutU32(header + 42, 2835);

    std::vector<uint8_t> data(imageSize, 0);
    for (int y = 0; y < height; ++y) {
        // Picture row y is stored at row height-1-y.
        uint8_t* row = &data[static_cast<size_t>(height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            const Rgba& p = image.At(x, y);
            *row++ = p.b;
            *row++ = p.g;
            *row++ = p.r;
            if (bitsPerPixel == 32) *row++ = p.a;
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // The stream is checked once, after both writes.
    if (!file) throw std::runtime_error("cannot write " + path);
}
