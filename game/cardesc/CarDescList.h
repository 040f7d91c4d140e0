// Every car description of the game, loaded once at start-up. Descriptions never move
// from their slots, so cars keep plain pointers to them.
#pragma once

#include "game/cardesc/CarDesc.h"

class KCarDescList {
public:
    static const int capacity = 128;
    // The player's car; every other description may be drawn for traffic and parking.
    static constexpr const char* playerCarName = "BMW_M3";

    KCarDesc descs[capacity];
    int count;

    KCarDescList();

    // Loads every "txt" file of the folder (path ending in '/') in listing order.
    void LoadFolder(const char* folder);
    // Reads one file into the next free slot; a refused file takes no slot.
    void LoadFile(const char* path);
    // The first description of that exact name; otherwise an error box and the first
    // description, or null when there is none at all.
    KCarDesc* Find(const char* name);
    // The index of the first description of that exact name; an error box and 0 when
    // there is none.
    int FindIndex(const char* name);
    // A random description other than the player's; null when there is no such
    // description (LoadFolder has reported that), never an endless search.
    KCarDesc* RandomTrafficDesc();
    void Clear();

private:
    int Search(const char* name) const;
    bool HasTrafficDesc() const;
    bool WarnWhenFull() const;
};

extern KCarDescList carDescs;
