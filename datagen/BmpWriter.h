// Uncompressed BMP (BI_RGB, 40-byte info header, pixels right after it at offset 54,
// image size set, no colour table), stored bottom row first: the layout the game's
// reader takes without guessing.
#pragma once

#include <string>

#include "datagen/Image.h"

// bitsPerPixel 24 (alpha dropped) or 32. Throws std::runtime_error when the file
// cannot be written.
void WriteBmpImage(const std::string& path, const Image& image, int bitsPerPixel);
