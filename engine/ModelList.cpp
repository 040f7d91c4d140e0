/*
 * Loads models into consecutive slots of a fixed table, keyed by file name, and draws them by
 * index. LoadFolder feeds each listed file to LoadFile, and a model takes its slot only once it
 * has loaded and its name and texture are recorded. Lookups scan the names in order, and Draw
 * binds a model's texture and calls one of its three lists.
 */
#include "engine/ModelList.h"

#include <cstring>

#include "engine/Boxes.h"
#include "engine/FileList.h"
#include "engine/Paths.h"
#include "engine/TextureManager.h"

KModelList::KModelList() : names(), count(0), multiTexCoords(false) {}

void KModelList::LoadFolder(const char* dir) {
    KFileList list;
    list.List(dir, "3DO");
    if (!list.valid) {
        ShowWarning("Nerasta objektu aplanke '%s'", dir ? dir : "");
        return;
    }
    while (const char* path = list.Next()) {
        // This is count >= capacity: with 64 slots, the 65th file ends the listing with one error
        // box.
        if (count > capacity - 1) {
            ShowError("Pasiektas objektu limitas (%d)", capacity);
            break;
        }
        LoadFile(path);
    }
    list.Clear();
}

void KModelList::LoadFile(const char* path) {
    const char* name = GetFileName(path);
    // The name is the lookup key and must fit its slot whole.
    if (std::strlen(name) >= static_cast<size_t>(nameSize)) {
        ShowError("Klaida uzkraunant objekta '%s': %s", path, "per ilgas failo pavadinimas");
        return;
    }
    // The slot is written before it is counted, so a refused load leaves it to be overwritten by
    // the next file.
    KModel& model = models[count];
    try {
        if (multiTexCoords)
            model.LoadMultiTex(path);
        else
            model.Load(path);
    } catch (const char* message) {
        ShowError("Klaida uzkraunant objekta '%s': %s", path, message);
        return;
    }
    std::strcpy(names[count], name);
    model.texture = textures.Find(model.textureName);
    ++count;
}

int KModelList::Search(const char* name) const {
    if (!name) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return i;
    return -1;
}

int KModelList::FindIndex(const char* name) {
    const int index = Search(name);
    if (index >= 0) return index;
    ShowWarning("Nerastas objektas '%s'", name ? name : "");
    // A miss gives index 0, the first model, rather than -1; Draw refuses it only when the table
    // is empty.
    return 0;
}

KModel* KModelList::Find(const char* name) {
    const int index = Search(name);
    if (index >= 0) return &models[index];
    ShowWarning("Nerastas objektas '%s'", name ? name : "");
    return nullptr;
}

void KModelList::Draw(unsigned index, unsigned lod) {
    if (index >= static_cast<unsigned>(count)) {
        ShowError("Klaida piesiant objekta: netinkamas numeris");
        return;
    }
    if (lod > 2) {
        ShowError("Klaida piesiant objekta: netinkamas LOD");
        return;
    }
    glBindTexture(GL_TEXTURE_2D, models[index].texture);
    // Levels 0 to 2 are consecutive lists starting at listBase.
    glCallList(models[index].listBase + lod);
}

void KModelList::DestroyAll() {
    for (int i = count - 1; i >= 0; --i)
        models[i].Destroy();
    count = 0;
}
