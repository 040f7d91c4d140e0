// The one bitmap font all of the game's text is drawn with: a display list per
// character code 32..254 of code page 1257, drawn at the current raster position in
// the colour that was current when the raster position was set.
#pragma once

#include <GL/gl.h>

class KFont {
public:
    static const int firstCode = 32;
    static const int lastCode = 254;
    static const int glyphCount = lastCode - firstCode + 1; // 223

    GLuint listBase; // list listBase + k draws code firstCode + k
    bool created;

    KFont();

    // The game's font: 12 pixels, "Tunga" (or the nearest face the machine has).
    bool CreateDefault();
    // Makes the glyph lists from a font of that character height and face, first
    // releasing any lists made before; false, holding nothing, when any step fails.
    bool Create(int pixelHeight, const char* face);
    void Delete();

    // Draws text at the raster position; bytes without a glyph are left out, so they
    // can never call a display list that is not the font's.
    void Print(const char* text) const;
    // printf-style, cut to 259 characters.
    void Printf(const char* format, ...) const __attribute__((format(printf, 2, 3)));
};

extern KFont font;
