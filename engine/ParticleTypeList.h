// The particle types of "particlai.txt", read once at start-up and found by name.
#pragma once

#include <istream>

#include "engine/ParticleType.h"

class KParticleTypeList {
public:
    static const int capacity = 16;

    KParticleType types[capacity];
    int count;
    bool loaded;

    KParticleTypeList();

    // Reads folder + "particlai.txt" into the table from its first row; the folder's
    // textures must be loaded already.
    void Load(const char* folder);
    // The first type of this exact name; a box and the first row when there is none.
    KParticleType* Find(const char* name);
    // Marks the table not loaded; its rows stay.
    void Clear();

private:
    void ReadRows(std::istream& in);
    // False when the row is refused and the list must end.
    bool ReadRowValues(std::istream& in, KParticleType& type);
};

extern KParticleTypeList particleTypes;
