// The little of GDI a dialog needs to paint a bitmap: paint and memory device
// contexts, bitmaps from the program's resources, and copying between them.
#pragma once

#include "font.h"
#include "resources.h"
#include "win_types.h"

struct BitmapRecord;
typedef BitmapRecord* HBITMAP;

#define SRCCOPY 0x00CC0020u

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

// Where a dialog's WM_PAINT draws: the screen's drawing, or a test's recorder.
class PaintSurface {
public:
    virtual ~PaintSurface() = default;
    // Copies the source rectangle of the picture to (x, y) of the client area.
    virtual void DrawImage(const ImageResource& image, int x, int y, int width, int height, int sourceX,
                           int sourceY) = 0;
};

// Inside WM_PAINT the context draws onto the dialog's paint surface; at other times it
// draws nowhere. Null for a handle that is not a dialog. dialog.cpp.
HDC BeginPaint(HWND dialog, PAINTSTRUCT* paint);
BOOL EndPaint(HWND dialog, const PAINTSTRUCT* paint);

// A paint context drawing onto the surface (null: nowhere), for BeginPaint.
HDC CreatePaintContext(PaintSurface* surface);
// A memory context, which holds one selected bitmap; SelectObject (font.h) puts a
// bitmap into it and returns the one it held before.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// SRCCOPY from a memory context's bitmap onto a paint context; FALSE otherwise.
BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD operation);

// A bitmap of the program's resource table (32 bits per pixel); null when missing.
// It lives until DeleteObject (font.h) or the end of the program.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
// For a bitmap: its width, height and 32 bits per pixel. Returns the bytes written.
int GetObjectA(HGDIOBJ object, int size, void* info);
