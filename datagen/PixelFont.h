// A 5 x 7 pixel font of the upper-case letters and digits that signs and plates need.
#pragma once

#include "datagen/Image.h"

// Draws text centred on (cx, cy), each font pixel scale x scale; unknown letters are
// left blank.
void DrawPixelText(Image& image, const char* text, int cx, int cy, int scaleX, int scaleY, Rgba colour);
