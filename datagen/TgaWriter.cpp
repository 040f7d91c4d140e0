/*
 * Writes an Image as an 18-byte TGA header followed by raw pixels. The pixels go bottom row first,
 * in blue, green, red order, with alpha appended only at 32 bits.
 */
#include "datagen/TgaWriter.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

void WriteTga(const std::string& path, const Image& image, int bitsPerPixel) {
    if (bitsPerPixel != 24 && bitsPerPixel != 32) throw std::runtime_error("TGA depth must be 24 or 32: " + path);
    const int width = image.Width();
    const int height = image.Height();
    uint8_t header[18] = {};
    header[2] = 2; // uncompressed true colour
    // Sizes are stored little-endian in 16 bits; for example, a width of 640 is written as bytes
    // 0x80, 0x02.
    header[12] = static_cast<uint8_t>(width & 0xff);
    header[13] = static_cast<uint8_t>(width >> 8);
    header[14] = static_cast<uint8_t>(height & 0xff);
    header[15] = static_cast<uint8_t>(height >> 8);
    header[16] = static_cast<uint8_t>(bitsPerPixel);
    // Bit 5 of this byte is left clear, which marks a bottom-left origin and matches the row order
    // below.
    header[17] = bitsPerPixel == 32 ? 8 : 0; // alpha bits; origin bottom left

    std::vector<uint8_t> data;
    data.reserve(static_cast<size_t>(width) * height * (bitsPerPixel / 8));
    // Image row height-1 is written first, because the header declares a bottom-left origin.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& p = image.At(x, y);
            data.push_back(p.b);
            data.push_back(p.g);
            data.push_back(p.r);
            if (bitsPerPixel == 32) data.push_back(p.a);
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // One check after both writes is enough: a failed open or write sets the stream's fail state,
    // and later writes do nothing.
    if (!file) throw std::runtime_error("cannot write " + path);
}
