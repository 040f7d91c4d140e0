// Paint and memory device contexts over a paint surface, and resource bitmaps.
#include "platform/painting.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/window_record.h"

// The handle is the record's address. The record only points at the image, and the resource table
// keeps owning the pixels.
struct BitmapRecord {
    const ImageResource* image;
};

namespace {

// A GDI context: a dialog's paint context (a surface, or none outside WM_PAINT) or a
// memory context holding one selected bitmap.
struct GdiContext : DeviceContextRecord {
    // True only for contexts from CreateCompatibleDC. Only these take a selected bitmap and act as
    // BitBlt sources, while paint contexts act only as targets.
    bool memory = false;
    PaintSurface* surface = nullptr;
    HBITMAP selected = nullptr;
};

// The vectors own every record and a handle is its raw address. Lookups scan these lists, so a
// deleted or foreign handle is found as null rather than followed.
std::vector<std::unique_ptr<GdiContext>> contexts;
std::vector<std::unique_ptr<BitmapRecord>> bitmaps;

// HDC is the base record type, so the comparison is on the base pointer.
GdiContext* FindContext(HDC dc) {
    for (const auto& context : contexts)
        if (static_cast<DeviceContextRecord*>(context.get()) == dc) return context.get();
    return nullptr;
}

BitmapRecord* FindBitmap(HGDIOBJ object) {
    for (const auto& bitmap : bitmaps)
        if (bitmap.get() == object) return bitmap.get();
    return nullptr;
}

HDC NewContext(bool memory, PaintSurface* surface) {
    auto context = std::make_unique<GdiContext>();
    context->memory = memory;
    context->surface = surface;
    HDC dc = context.get();
    contexts.push_back(std::move(context));
    return dc;
}

} // namespace

HDC CreatePaintContext(PaintSurface* surface) {
    return NewContext(false, surface);
}

// The argument is ignored: the new context starts with no bitmap and no surface.
HDC CreateCompatibleDC(HDC dc) {
    return NewContext(true, nullptr);
}

BOOL DeleteDC(HDC dc) {
    GdiContext* context = FindContext(dc);
    if (!context) return FALSE;
    // Erasing frees the record, so a bitmap it held can then be deleted.
    contexts.erase(std::find_if(contexts.begin(), contexts.end(),
                                [context](const std::unique_ptr<GdiContext>& c) { return c.get() == context; }));
    return TRUE;
}

bool IsPaintingContext(HDC dc) {
    return FindContext(dc) != nullptr;
}

bool IsBitmapObject(HGDIOBJ object) {
    return FindBitmap(object) != nullptr;
}

HGDIOBJ SelectIntoPaintingContext(HDC dc, HGDIOBJ object) {
    GdiContext* context = FindContext(dc);
    // Fails for paint contexts and for objects that are not our bitmaps. A null object empties the
    // context and still returns the bitmap it held.
    if (!context || !context->memory || (object && !FindBitmap(object))) return nullptr;
    HGDIOBJ previous = context->selected;
    context->selected = static_cast<HBITMAP>(object);
    return previous;
}

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD operation) {
    GdiContext* to = FindContext(target);
    GdiContext* from = FindContext(source);
    // Needs a paint target, a memory source holding a bitmap, and SRCCOPY.
    if (!to || !from || to->memory || !from->memory || !from->selected || operation != SRCCOPY) return FALSE;
    // Only the part of the source rectangle that lies inside the bitmap is copied.
    const ImageResource& image = *from->selected->image;
    // Example: image 64 wide, sourceX 40, width 50 gives min(50, 24) = 24 columns. A negative
    // source offset or an empty result draws nothing but still returns TRUE, as does a target with
    // no surface outside WM_PAINT.
    width = std::min(width, image.width - sourceX);
    height = std::min(height, image.height - sourceY);
    if (to->surface && sourceX >= 0 && sourceY >= 0 && width > 0 && height > 0)
        to->surface->DrawImage(image, x, y, width, height, sourceX, sourceY);
    return TRUE;
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    const ImageResource* image = FindBitmapResource(name);
    if (!image) return nullptr;
    // Each call adds a new record, even for a name loaded before, so each handle needs its own
    // delete.
    bitmaps.push_back(std::make_unique<BitmapRecord>(BitmapRecord{image}));
    return bitmaps.back().get();
}

// A bitmap still selected into a memory context stays, as on Windows.
BOOL DeleteBitmapObject(HGDIOBJ object) {
    BitmapRecord* bitmap = FindBitmap(object);
    if (!bitmap) return FALSE;
    // A bitmap still selected anywhere refuses deletion and returns FALSE.
    for (const auto& context : contexts)
        if (context->selected == bitmap) return FALSE;
    bitmaps.erase(std::find_if(bitmaps.begin(), bitmaps.end(),
                               [bitmap](const std::unique_ptr<BitmapRecord>& b) { return b.get() == bitmap; }));
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, void* info) {
    BitmapRecord* bitmap = FindBitmap(object);
    if (!bitmap || !info || size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP description{};
    description.bmWidth = bitmap->image->width;
    description.bmHeight = bitmap->image->height;
    // Four bytes per pixel with no padding, so width 64 gives 256. bmType and bmBits stay zero.
    description.bmWidthBytes = bitmap->image->width * 4;
    description.bmPlanes = 1;
    description.bmBitsPixel = 32;
    std::memcpy(info, &description, sizeof description);
    return static_cast<int>(sizeof description);
}
