// The one table of every model, filled at start-up from the model folders and searched
// by file name; the game keeps the indices and draws by index and level of detail.
#pragma once

#include "engine/Model.h"

class KModelList {
public:
    static const int capacity = 64;
    static const int nameSize = 32; // a file name holds at most 31 characters

    KModel models[capacity];
    char names[capacity][nameSize]; // file name without folder, ".3DO" included
    int count;
    bool multiTexCoords; // while set, LoadFolder compiles two sets of texture coordinates

    KModelList();

    // Appends every "3DO" file of the folder (path ending in '/').
    void LoadFolder(const char* dir);
    // Appends one listed file; a refused file shows its box and takes no slot. The
    // caller keeps count below capacity.
    void LoadFile(const char* path);
    // Index of the first model with this exact (case-sensitive) name; a warning and 0
    // when there is none.
    int FindIndex(const char* name);
    // The same search returning the model; a warning and null when there is none.
    KModel* Find(const char* name);
    // Binds the model's texture and calls its list; an error box and nothing drawn for
    // an index or level out of range. The caller sets the transform.
    void Draw(unsigned index, unsigned lod);
    // Last model first.
    void DestroyAll();

private:
    int Search(const char* name) const;
};

extern KModelList models;
