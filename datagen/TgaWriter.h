// Uncompressed true-colour TGA (type 2, no ID, no colour map), stored bottom row first.
#pragma once

#include <string>

#include "datagen/Image.h"

// bitsPerPixel 24 (alpha dropped) or 32. Throws std::runtime_error when the file
// cannot be written.
void WriteTga(const std::string& path, const Image& image, int bitsPerPixel);
