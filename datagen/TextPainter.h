// Anti-aliased lettering for the pictures of menus and instruments, rendered with
// FreeType from DejaVu Sans, so that Lithuanian and Latvian letters come out right.
#pragma once

#include <string>

#include "datagen/Image.h"

// Draws UTF-8 text centred on (cx, cy), with letters pixelHeight pixels high (the
// font's em size), blended over what is there. Letters widthScale times their normal
// width suit a picture that the game draws squeezed sideways.
void PaintText(Image& image, const std::string& utf8, float cx, float cy, int pixelHeight, Rgba colour,
               bool bold = true, float widthScale = 1.0f);
// The width of the text in pixels at that height.
int TextWidth(const std::string& utf8, int pixelHeight, bool bold = true, float widthScale = 1.0f);
