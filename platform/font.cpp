// GDI fonts and WGL bitmap fonts, on FreeType and fontconfig.
#include "platform/font.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/boxes.h"
#include "platform/window_record.h"

// What an HFONT points to. Of CreateFontA's arguments, only height, weight and face are kept, so
// width, italics and the rest do not change the glyphs built.
struct FontRecord {
    int height;
    int weight;
    std::string face;
};

namespace {

// The pixel size used for a height of 0.
const int defaultPixelHeight = 12;
// The family is added after the requested face in every fontconfig query. The file is opened
// directly when fontconfig cannot start or find a match, and when the matched file fails to load.
const char* const fallbackFamily = "DejaVu Sans";
const char* const fallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// What a device context has selected before the game selects anything.
FontRecord stockFont{0, FW_NORMAL, ""};

// Every font made by CreateFontA and not yet freed by DeleteObject. SelectObject and DeleteObject
// check handles against this set.
std::set<FontRecord*>& LiveFonts() {
    static std::set<FontRecord*> fonts;
    return fonts;
}

// The font each device context has selected. A context with no entry here has stockFont.
std::map<HDC, FontRecord*>& SelectedFonts() {
    static std::map<HDC, FontRecord*> selected;
    return selected;
}

FontRecord* SelectedFontOf(HDC dc) {
    auto found = SelectedFonts().find(dc);
    return found == SelectedFonts().end() ? &stockFont : found->second;
}

// Removes the entries of contexts whose window is gone while scanning, so a font held only by a
// destroyed window's context can be deleted. Returning on a match stops the pruning, which leaves
// any later stale entries for the next call.
bool IsSelectedSomewhere(const FontRecord* font) {
    for (auto it = SelectedFonts().begin(); it != SelectedFonts().end();) {
        // A context whose window is gone no longer holds its font.
        if (!FindWindowOfDc(it->first)) {
            it = SelectedFonts().erase(it);
            continue;
        }
        if (it->second == font) return true;
        ++it;
    }
    return false;
}

// The pixel size fontconfig is asked for, before the face's own metrics are known.
int RequestedPixelSize(const FontRecord& font) {
    // For example, -16 and 16 both ask fontconfig for 16 pixels, and 0 asks for 12.
    if (font.height < 0) return -font.height;
    if (font.height > 0) return font.height;
    return defaultPixelHeight;
}

struct FontFile {
    std::string path;
    int index = 0;
};

// The file of the face that fontconfig matches for the request; DejaVu Sans stands
// behind the requested family, so a face the machine lacks gives DejaVu Sans.
FontFile MatchFontFile(const FontRecord& font) {
    // Every failure along the way returns the fallback file at index 0. FC_INDEX picks one face
    // within a collection file.
    FontFile file{fallbackFile, 0};
    if (!FcInit()) return file;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return file;
    if (!font.face.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.face.c_str()));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallbackFamily));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, RequestedPixelSize(font));
    // A weight of 0 is read as FW_NORMAL before being converted to fontconfig's scale, and the
    // slant is always upright. The two substitution calls fill in the fields the query leaves out
    // before FcFontMatch runs.
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(font.weight > 0 ? font.weight : FW_NORMAL));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return file;
    FcChar8* path = nullptr;
    // The path string belongs to match, so it is copied into file.path before match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file.path = reinterpret_cast<const char*>(path);
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) file.index = index;
    }
    FcPatternDestroy(match);
    return file;
}

// Pixels per em: a negative height is the em itself, a positive one the whole cell.
FT_UInt PixelsPerEm(const FontRecord& font, FT_Face face) {
    // Treats a positive height as the cell from ascender to descender. For example, height 16 with
    // 2048 units per em and an ascender-to-descender span of 2400 gives 16 × 2048 / 2400 = 13.65,
    // which rounds to 14. Bitmap-only faces, and heights of 0 or below, use RequestedPixelSize.
    if (font.height > 0 && FT_IS_SCALABLE(face) && face->ascender - face->descender > 0) {
        const double em = font.height * static_cast<double>(face->units_per_EM) / (face->ascender - face->descender);
        return static_cast<FT_UInt>(std::lround(em > 1 ? em : 1));
    }
    return static_cast<FT_UInt>(RequestedPixelSize(font));
}

// One character ready for glBitmap. originX and originY are its xorig and yorig, and advance moves
// the raster position after it is drawn.
struct Glyph {
    int width = 0;
    int height = 0;
    float originX = 0;
    float originY = 0;
    float advance = 0;
    std::vector<GLubyte> bits; // rows bottom-up, most significant bit first, byte-aligned
};

bool PixelIsSet(const FT_Bitmap& bitmap, const unsigned char* row, int x) {
    // Mono rows hold eight pixels per byte, most significant bit first; for example, x = 10 reads
    // bit 5 of byte 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] >> (7 - (x & 7))) & 1;
    return row[x] >= 128; // a greyscale bitmap the face brought with it
}

// glBitmap wants the bottom row first. FreeType stores the top row first when pitch is positive,
// and bottom-up when it is negative, so memoryRow flips for that case. Each output row is rowBytes
// wide; a 10-pixel-wide glyph uses 2 bytes per row.
void PackBottomUp(const FT_Bitmap& bitmap, Glyph& glyph) {
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.bits.assign(static_cast<size_t>(rowBytes) * glyph.height, 0);
    const int stride = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int top = 0; top < glyph.height; ++top) {
        const int memoryRow = bitmap.pitch >= 0 ? top : glyph.height - 1 - top;
        const unsigned char* row = bitmap.buffer + static_cast<size_t>(memoryRow) * stride;
        GLubyte* out = &glyph.bits[static_cast<size_t>(glyph.height - 1 - top) * rowBytes];
        for (int x = 0; x < glyph.width; ++x)
            if (PixelIsSet(bitmap, row, x)) out[x >> 3] |= static_cast<GLubyte>(0x80 >> (x & 7));
    }
}

// The advance is in 26.6 fixed point, so adding 32 before shifting by 6 rounds to the nearest
// pixel. For example, 650 (10.16 pixels) gives 10.
float AdvanceOf(FT_Face face) { return static_cast<float>((face->glyph->advance.x + 32) >> 6); }

// The glyph of one code point; an empty one that moves by blankAdvance when the code
// point is 0 (unassigned) or cannot be rendered.
Glyph RenderGlyph(FT_Face face, unsigned codePoint, float blankAdvance) {
    Glyph glyph;
    glyph.advance = blankAdvance;
    // FT_LOAD_TARGET_MONO asks for one-bit bitmaps. Bitmaps stored in the face may still arrive as
    // greyscale, which PixelIsSet thresholds.
    if (codePoint == 0 || FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = AdvanceOf(face);
    const bool drawable = bitmap.pixel_mode == FT_PIXEL_MODE_MONO || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    // A glyph with no ink, such as a space, keeps its own advance but gets an empty bitmap.
    if (!drawable || bitmap.width == 0 || bitmap.rows == 0 || !bitmap.buffer) return glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.originX = static_cast<float>(-slot->bitmap_left);
    // originY is the distance from the bitmap's bottom to the baseline. For example, 10 rows with
    // bitmap_top 8 puts the bottom 2 pixels below the baseline.
    glyph.originY = static_cast<float>(glyph.height - slot->bitmap_top);
    PackBottomUp(bitmap, glyph);
    return glyph;
}

// Gives 0 when the face cannot load a space, so blank glyphs then do not move the raster position.
float SpaceAdvance(FT_Face face) {
    if (FT_Load_Char(face, ' ', FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return 0.0f;
    return AdvanceOf(face);
}

void CompileGlyph(const Glyph& glyph, GLuint list) {
    // Mesa reports running out of memory when an empty bitmap comes with a null pointer.
    static const GLubyte noBits = 0;
    glNewList(list, GL_COMPILE);
    glBitmap(glyph.width, glyph.height, glyph.originX, glyph.originY, glyph.advance, 0.0f,
             glyph.bits.empty() ? &noBits : glyph.bits.data());
    glEndList();
}

// Only codes up to 255 go through Cp1257ToUnicode; higher codes give 0 and become blank glyphs.
unsigned CodePointOf(DWORD code) { return code <= 0xFF ? Cp1257ToUnicode(static_cast<unsigned char>(code)) : 0; }

// The glyph rows are packed tightly; the list captures them with this unpack state,
// whatever the caller has set.
void SetTightUnpacking() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
}

bool CompileGlyphs(FT_Face face, DWORD first, DWORD count, DWORD listBase) {
    // Earlier GL errors are drained first, so the final glGetError reports only this compilation.
    // Pushing and popping the client pixel-store state keeps the caller's unpacking settings. List
    // listBase + i holds character first + i.
    while (glGetError() != GL_NO_ERROR) {
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    SetTightUnpacking();
    const float blankAdvance = SpaceAdvance(face);
    for (DWORD i = 0; i < count; ++i)
        CompileGlyph(RenderGlyph(face, CodePointOf(first + i), blankAdvance), listBase + i);
    glPopClientAttrib();
    return glGetError() == GL_NO_ERROR;
}

} // namespace

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face) {
    // Only a null face is refused. The face string is copied into the record, and the handle is
    // the record's address.
    if (!face) return nullptr;
    FontRecord* font = new FontRecord{height, weight, face};
    LiveFonts().insert(font);
    return font;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    // Painting contexts keep their selections elsewhere; other contexts must belong to a window.
    // Only stockFont or a live font is accepted, and the previous selection is returned so the
    // caller can restore it.
    if (IsPaintingContext(dc)) return SelectIntoPaintingContext(dc, object);
    FontRecord* font = static_cast<FontRecord*>(object);
    if (!FindWindowOfDc(dc) || !font) return nullptr;
    if (font != &stockFont && !LiveFonts().count(font)) return nullptr;
    FontRecord* previous = SelectedFontOf(dc);
    SelectedFonts()[dc] = font;
    return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
    // Bitmaps are passed on. A font is freed only when it is live and selected in no context that
    // still has a window; otherwise the call gives FALSE and the font stays usable.
    if (IsBitmapObject(object)) return DeleteBitmapObject(object);
    FontRecord* font = static_cast<FontRecord*>(object);
    if (!LiveFonts().count(font) || IsSelectedSomewhere(font)) return FALSE;
    LiveFonts().erase(font);
    delete font;
    return TRUE;
}

BOOL wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase) {
    // A current GL context is required because the display lists are compiled into it.
    if (!FindWindowOfDc(dc) || !SDL_GL_GetCurrentContext()) return FALSE;
    const FontRecord& font = *SelectedFontOf(dc);
    const FontFile file = MatchFontFile(font);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return FALSE;
    FT_Face face = nullptr;
    bool built = false;
    // When the matched file cannot be opened, the fallback file is tried. If both fail, or pixel
    // sizing or GL fails, the result is FALSE. The FreeType library and face are created for each
    // call and released before returning.
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) == 0 ||
        FT_New_Face(library, fallbackFile, 0, &face) == 0) {
        if (FT_Set_Pixel_Sizes(face, 0, PixelsPerEm(font, face)) == 0)
            built = CompileGlyphs(face, first, count, listBase);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return built ? TRUE : FALSE;
}
