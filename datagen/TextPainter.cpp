/*
 * Lays out and rasterizes UTF-8 text with FreeType. Face lazily opens one library and one face per
 * weight. SizedFace sets the pixel size on that shared face before each use. TextWidth sums glyph
 * advances, and PaintText uses that width to centre the string, then blends each glyph's coverage
 * bitmap into the image. Because the cached faces are resized on every call, each function sets
 * the size itself instead of relying on an earlier call.
 */
#include "datagen/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <vector>

#include "datagen/PictureTools.h"
#include "datagen/Utf8.h"

namespace {

const char* const boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const bookFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One face per weight for the whole run; datagen ends right after painting.
FT_Face Face(bool bold) {
    // These statics are opened on first use and never released.
    static FT_Library library = nullptr;
    static FT_Face faces[2] = {nullptr, nullptr};
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    // This is a reference, so FT_New_Face stores the new face straight into the cached slot.
    FT_Face& face = faces[bold ? 1 : 0];
    if (!face && FT_New_Face(library, bold ? boldFont : bookFont, 0, &face) != 0)
        throw std::runtime_error(std::string("cannot open font ") + (bold ? boldFont : bookFont));
    return face;
}

FT_Face SizedFace(int pixelHeight, bool bold, float widthScale) {
    FT_Face face = Face(bold);
    // The character width is the height times widthScale, rounded; for example, 20 px at scale 0.8
    // asks for 16 px wide letters.
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixelHeight * widthScale + 0.5f), pixelHeight);
    return face;
}

} // namespace

int TextWidth(const std::string& utf8, int pixelHeight, bool bold, float widthScale) {
    FT_Face face = SizedFace(pixelHeight, bold, widthScale);
    long width = 0;
    for (unsigned code : DecodeUtf8(utf8))
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x;
    // Shifting right by 6 turns 1/64 pixels into whole pixels, truncating once after summing.
    return static_cast<int>(width >> 6);
}

void PaintText(Image& image, const std::string& utf8, float cx, float cy, int pixelHeight, Rgba colour, bool bold,
               float widthScale) {
    const int width = TextWidth(utf8, pixelHeight, bold, widthScale);
    FT_Face face = SizedFace(pixelHeight, bold, widthScale);
    // Centre the cap height on cy: capitals of DejaVu are about 0.73 em high.
    const int baseline = static_cast<int>(cy + 0.365f * pixelHeight + 0.5f);
    // For example, cx 100 with a width of 61 starts the pen at 100 - 30.5 + 0.5 = 70.
    int penX = static_cast<int>(cx - width / 2.0f + 0.5f);
    for (unsigned code : DecodeUtf8(utf8)) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                // Each coverage byte from 0 to 255 becomes a blend weight from 0 to 1; rows are
                // stepped by pitch, not by width.
                const float coverage = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
                // bitmap_top is measured upward from the baseline, so bitmap row 0 lands
                // bitmap_top pixels above it.
                BlendPixel(image, penX + glyph->bitmap_left + static_cast<int>(col),
                           baseline - glyph->bitmap_top + static_cast<int>(row), colour, coverage);
            }
        penX += static_cast<int>(glyph->advance.x >> 6);
    }
}
