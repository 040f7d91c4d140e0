// A program's resources (dialog templates, bitmaps, icons), as its resource script
// would compile them into the executable. The program hands its table to the layer
// once at start, before it asks for any of them.
#pragma once

#include "win_types.h"

#define MAKEINTRESOURCEA(id) (reinterpret_cast<LPSTR>(static_cast<uintptr_t>(static_cast<WORD>(id))))
#define IS_INTRESOURCE(name) ((reinterpret_cast<uintptr_t>(name) >> 16) == 0)

// One control of a dialog: its window class ("BUTTON", "STATIC", "COMBOBOX"), text,
// id, place and size in dialog units, and styles.
struct DialogItemTemplate {
    const char* className;
    const char* text;
    WORD id;
    short x, y, cx, cy;
    DWORD style;
};

struct DialogTemplate {
    WORD id;
    const char* caption;
    DWORD style;
    DWORD exStyle;
    short cx, cy; // dialog units
    const char* fontName;
    WORD fontPoints;
    const DialogItemTemplate* items;
    int itemCount;
};

// Pixels as RGBA bytes, the top row first.
struct ImageResource {
    WORD id;
    int width;
    int height;
    const unsigned char* rgba;
};

struct ModuleResources {
    const DialogTemplate* dialogs;
    int dialogCount;
    const ImageResource* bitmaps;
    int bitmapCount;
    const ImageResource* icons; // the first one is the program's icon
    int iconCount;
};

// The table stays the caller's and must outlive every use; null forgets it.
void SetModuleResources(const ModuleResources* resources);

// By integer id (MAKEINTRESOURCEA); null when there is none.
const DialogTemplate* FindDialogResource(LPCSTR name);
const ImageResource* FindBitmapResource(LPCSTR name);
// The program's icon, or null.
const ImageResource* ProgramIconResource();
