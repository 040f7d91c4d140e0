// The program's resource table, looked up by integer id.
#include "platform/resources.h"

namespace {

// Null until SetModuleResources, and while it stays null every lookup returns null.
const ModuleResources* moduleResources = nullptr;

template <typename Resource>
const Resource* FindById(const Resource* table, int count, LPCSTR name) {
    // A name that is a real string pointer, with bits above the low 16 set, never matches. Only
    // integer ids are looked up, and on duplicate ids the first entry wins.
    if (!table || !IS_INTRESOURCE(name)) return nullptr;
    const WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    for (int i = 0; i < count; ++i)
        if (table[i].id == id) return &table[i];
    return nullptr;
}

} // namespace

void SetModuleResources(const ModuleResources* resources) {
    moduleResources = resources;
}

const DialogTemplate* FindDialogResource(LPCSTR name) {
    return moduleResources ? FindById(moduleResources->dialogs, moduleResources->dialogCount, name) : nullptr;
}

const ImageResource* FindBitmapResource(LPCSTR name) {
    return moduleResources ? FindById(moduleResources->bitmaps, moduleResources->bitmapCount, name) : nullptr;
}

const ImageResource* ProgramIconResource() {
    // Needs both a non-null icon array and a positive count before it touches element 0.
    return moduleResources && moduleResources->icons && moduleResources->iconCount > 0 ? &moduleResources->icons[0]
                                                                                        : nullptr;
}
