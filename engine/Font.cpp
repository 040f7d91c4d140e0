/*
 * Turns a GDI font into one OpenGL display list per character code 32 to 254, and draws strings by
 * calling those lists. Create first releases any earlier lists and reserves a block of 223 lists.
 * It then has wglUseFontBitmapsA fill the block through the shared device context hDC. On any
 * failure the block is returned and listBase is reset to 0. Print drops bytes that have no glyph
 * and offsets glListBase, so that each remaining byte selects its own list.
 */
#include "engine/Font.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/GameValues.h"
#include "platform/font.h"

namespace {

const int printfBufferSize = 260;

bool HasGlyph(unsigned char code) { return code >= KFont::firstCode && code <= KFont::lastCode; }

// Builds the glyph lists from a GDI font selected into the game's device context and
// then released again; true when every step succeeded.
bool BuildGlyphLists(int pixelHeight, const char* face, GLuint listBase) {
    // A negative height asks GDI for a character height of pixelHeight rather than a cell height.
    // BALTIC_CHARSET picks the glyphs of the code page the text uses.
    HFONT gdiFont = CreateFontA(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, BALTIC_CHARSET,
                                OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face);
    if (!gdiFont) return false;
    // The earlier font is put back before deleting the new one, because a font still selected into
    // a device context is not to be deleted.
    HGDIOBJ previous = SelectObject(hDC, gdiFont);
    if (!previous) {
        DeleteObject(gdiFont);
        return false;
    }
    // Glyph k goes into list listBase + k, for k from 0 to 222.
    const bool built = wglUseFontBitmapsA(hDC, KFont::firstCode, KFont::glyphCount, listBase);
    SelectObject(hDC, previous);
    const bool deleted = DeleteObject(gdiFont);
    return built && deleted;
}

} // namespace

KFont::KFont() : listBase(0), created(false) {}

bool KFont::CreateDefault() { return Create(12, "Tunga"); }

bool KFont::Create(int pixelHeight, const char* face) {
    Delete();
    listBase = glGenLists(glyphCount);
    if (listBase == 0) return false;
    if (!BuildGlyphLists(pixelHeight, face, listBase)) {
        glDeleteLists(listBase, glyphCount);
        listBase = 0;
        return false;
    }
    created = true;
    return true;
}

void KFont::Delete() {
    // Only created guards the deletion. listBase keeps its old number afterwards, but Print
    // ignores it while created is false.
    if (!created) return;
    glDeleteLists(listBase, glyphCount);
    created = false;
}

void KFont::Print(const char* text) const {
    if (!text || !created) return;
    std::string drawable;
    for (const char* p = text; *p; ++p)
        if (HasGlyph(static_cast<unsigned char>(*p))) drawable += *p;
    if (drawable.empty()) return;
    glPushAttrib(GL_LIST_BIT);
    // glListBase adds its offset to each byte. With listBase 100, byte 'A' (65) calls list 100 -
    // 32 + 65 = 133, which is listBase + 33, the glyph for code 65. Pushing GL_LIST_BIT keeps the
    // caller's own list base.
    glListBase(listBase - firstCode);
    glCallLists(static_cast<GLsizei>(drawable.size()), GL_UNSIGNED_BYTE, drawable.data());
    glPopAttrib();
}

void KFont::Printf(const char* format, ...) const {
    if (!format) return;
    char text[printfBufferSize];
    va_list args;
    va_start(args, format);
    // A formatting failure prints nothing rather than an undefined buffer.
    if (std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
    va_end(args);
    Print(text);
}
