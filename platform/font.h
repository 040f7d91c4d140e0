// GDI fonts and WGL bitmap fonts, on FreeType and fontconfig.
//
// A font is a request (height, weight, face name); it is matched and rendered only
// when wglUseFontBitmapsA builds glyphs from it. Text bytes are code page 1257, the
// Baltic code page the game's texts use.
#pragma once

#include "win_types.h"

#define FW_NORMAL 400

#define BALTIC_CHARSET 186
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0

struct FontRecord;
typedef FontRecord* HFONT;

// A font request. A negative height is the character height in pixels, a positive one
// the cell height (ascent plus descent), 0 the default of 12 pixels. Only the height,
// weight and face are used; the others are accepted as on Windows. Null without a face.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face);

// Makes the font the device context's current one and returns the one it replaces (the
// context's stock font the first time); null for an unknown context or object. Into a
// memory context (painting.h) it puts a bitmap instead.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// Frees a font made by CreateFontA or a bitmap of LoadBitmapA; FALSE for an unknown
// object, a stock font or an object that is still selected into a device context.
BOOL DeleteObject(HGDIOBJ object);

// Compiles display lists listBase .. listBase + count - 1, one per character code from
// first on: each a glBitmap of the glyph with its baseline at the raster position and
// the glyph's advance as the raster move. The byte is taken as code page 1257 and the
// glyph rendered with FreeType from the face fontconfig matches for the selected font's
// name, height and weight (DejaVu Sans when there is none of that name). Codes that
// code page 1257 leaves unassigned get an empty bitmap that moves as a space does.
// Needs a current GL context; FALSE when the font cannot be had or no context is current.
BOOL wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase);
