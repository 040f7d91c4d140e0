// Small TGA and BMP files written by the tests themselves, in a temporary folder.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

typedef std::vector<unsigned char> Bytes;

inline void PutLe(Bytes& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// An 18-byte TGA header followed by the given pixel bytes.
inline Bytes TgaFile(int type, int width, int height, int bpp, const Bytes& pixels) {
    Bytes bytes(18, 0);
    bytes[2] = static_cast<unsigned char>(type);
    PutLe(bytes, 12, width, 2);
    PutLe(bytes, 14, height, 2);
    bytes[16] = static_cast<unsigned char>(bpp);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

struct BmpLayout {
    int width = 2;
    int height = 2;
    int bpp = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    uint32_t infoSize = 40;
    int64_t imageSize = -1;  // -1: height * padded row
    uint32_t dataOffset = 0; // 0: right after the info header and the gap
    size_t gap = 0;          // bytes between the info header and the pixels (colour table, masks)
};

inline uint32_t BmpRowBytes(const BmpLayout& layout) { return (layout.width * layout.bpp + 31) / 32 * 4; }

// Headers for the layout, the gap filled with 0xEE, then the pixel bytes.
inline Bytes BmpFile(const BmpLayout& layout, const Bytes& pixels) {
    const uint32_t start = static_cast<uint32_t>(14 + layout.infoSize + layout.gap);
    // Room for every header field first; a shorter info header is cut back below.
    Bytes bytes(std::max<size_t>(start, 54), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLe(bytes, 2, start + static_cast<uint32_t>(pixels.size()), 4);
    PutLe(bytes, 10, layout.dataOffset ? layout.dataOffset : start, 4);
    PutLe(bytes, 14, layout.infoSize, 4);
    PutLe(bytes, 18, layout.width, 4);
    PutLe(bytes, 22, layout.height, 4);
    PutLe(bytes, 26, 1, 2);
    PutLe(bytes, 28, layout.bpp, 2);
    PutLe(bytes, 30, layout.compression, 4);
    const uint32_t imageSize = layout.imageSize < 0 ? BmpRowBytes(layout) * layout.height
                                                    : static_cast<uint32_t>(layout.imageSize);
    PutLe(bytes, 34, imageSize, 4);
    PutLe(bytes, 46, layout.coloursUsed, 4);
    bytes.resize(start);
    for (size_t i = 14 + layout.infoSize; i < start; ++i) bytes[i] = 0xEE;
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

// Bytes 0, 1, 2, ... as distinct, recognisable pixel data.
inline Bytes CountingBytes(size_t count, int first = 0) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(first + i);
    return bytes;
}

