/*
 * Holds up to 128 descriptions in a fixed array filled from the front. LoadFolder passes each
 * listed file to LoadFile, which reads, resolves and converts it in place, and lookups search the
 * first count slots by exact name. Clear only resets count, so a later load overwrites the old
 * slots.
 */
#include "game/cardesc/CarDescList.h"

#include <cstring>

#include "engine/Boxes.h"
#include "engine/FileList.h"
#include "platform/random.h"

KCarDescList::KCarDescList() : descs(), count(0) {}

void KCarDescList::LoadFolder(const char* folder) {
    KFileList files;
    files.List(folder, "txt");
    if (files.count == 0) {
        ShowError("Nerasta automobiliu aprasymu aplanke '%s'", folder);
        return;
    }
    while (const char* path = files.Next()) {
        // Checked before each file, so a full list warns once and stops the listing.
        if (WarnWhenFull()) break;
        LoadFile(path);
    }
    files.Clear();
    // Traffic and parked cars draw from the other descriptions; without one there are
    // none to draw, which is said once here rather than at every car.
    if (!HasTrafficDesc()) ShowWarning("Nerasta automobiliu aprasymu eismui (kitu nei \"%s\")", playerCarName);
}

void KCarDescList::LoadFile(const char* path) {
    if (WarnWhenFull()) return;
    // The file is read straight into the first free slot; a refused one leaves count unchanged, so
    // the next file reuses that slot.
    KCarDesc& desc = descs[count];
    if (!desc.Read(path)) return;
    desc.ResolveNames();
    ++count;
    // Turns the 0-100 km/h time into mean acceleration in m/s^2: a time of 10 s gives 100 / 10 /
    // 3.6 = 2.78.
    desc.accel = 100.0f / desc.accel / 3.6f;
}

KCarDesc* KCarDescList::Find(const char* name) {
    const int index = Search(name);
    if (index >= 0) return &descs[index];
    ShowError("Nerastas automobilio \"%s\" aprasymas", name);
    return count > 0 ? &descs[0] : nullptr;
}

int KCarDescList::FindIndex(const char* name) {
    const int index = Search(name);
    if (index >= 0) return index;
    ShowError("Nerastas automobilio \"%s\" aprasymas", name);
    return 0;
}

KCarDesc* KCarDescList::RandomTrafficDesc() {
    if (!HasTrafficDesc()) return nullptr;
    // Ends because HasTrafficDesc found a non-player slot, which also makes count nonzero for the
    // modulo.
    for (;;) {
        KCarDesc& desc = descs[GameRand() % count];
        if (std::strcmp(desc.name, playerCarName) != 0) return &desc;
    }
}

void KCarDescList::Clear() { count = 0; }

int KCarDescList::Search(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(descs[i].name, name) == 0) return i;
    return -1;
}

bool KCarDescList::HasTrafficDesc() const {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(descs[i].name, playerCarName) != 0) return true;
    return false;
}

bool KCarDescList::WarnWhenFull() const {
    if (count < capacity) return false;
    ShowWarning("Pasiektas automobiliu limitas (%d)", capacity);
    return true;
}
