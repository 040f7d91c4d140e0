#include "engine/ParticleTypeList.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

#include "engine/Boxes.h"
#include "engine/GameValues.h"
#include "engine/TextFileReader.h"
#include "engine/TextureManager.h"

namespace {

const int wordSize = 256; // names and texture names hold at most 255 characters

void SkipBlanks(std::istream& in) {
    while (in.peek() == ' ')
        in.ignore(1);
}

} // namespace

KParticleTypeList::KParticleTypeList() : count(0), loaded(false) {}

// The table is read from its first row: Clear keeps the rows (Find still answers after
// it), so a second load would otherwise put the file's rows behind the old ones, and
// Find would go on giving the old rows with their old texture ids.
void KParticleTypeList::Load(const char* folder) {
    count = 0;
    const std::string path = std::string(folder) + "particlai.txt";
    std::string text;
    if (ReadTextModeFile(path.c_str(), text)) {
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        char header[wordSize];
        in.get(header, sizeof header);
        in.ignore(1);
        ReadRows(in);
    } else {
        ShowError("Partclu sarasas %s nerastas", path.c_str());
    }
    loaded = true;
}

// A name or texture name ends at a blank, not at a line break, so an empty line
// becomes the start of the next name. A name too long is dropped and the rest of its
// row read again as a new row.
void KParticleTypeList::ReadRows(std::istream& in) {
    while (in.good()) {
        if (count >= capacity) {
            ShowError("Pasiektas particlu limitas!");
            return;
        }
        char name[wordSize];
        in.get(name, sizeof name, ' ');
        if (in.fail()) {
            std::fputs(" Tuscia eilute! ", stdout);
            return;
        }
        if (std::strlen(name) >= KParticleType::nameSize) {
            ShowError("Particlo pavadinimas per ilgas");
            SkipBlanks(in);
            continue;
        }
        KParticleType& type = types[count];
        std::strcpy(type.name, name);
        in.ignore(1);
        SkipBlanks(in);
        if (!ReadRowValues(in, type)) return;
        ++count;
    }
}

bool KParticleTypeList::ReadRowValues(std::istream& in, KParticleType& type) {
    char texture[wordSize];
    in.get(texture, sizeof texture, ' ');
    type.texture = textures.Find(texture);
    if (type.texture == 0) ShowError("Tekstura \"%s\" nerasta", texture);
    in.ignore(1);
    type.count = 0;
    in >> type.count >> type.size >> type.speed >> type.accel >> type.spread >> type.lifetime >> type.burst;
    // Every emitter of the type allocates its particles at once, so a damaged count
    // (one too large for an int reads as the largest int) would cost gigabytes. The
    // row is refused and the list ends; the rows before it stay.
    if (type.count < 0 || type.count > KParticleType::mostParticles) {
        ShowError("Particlo '%s' daleliu skaicius netinkamas (galima nuo 0 iki %d)", type.name,
                  KParticleType::mostParticles);
        return false;
    }
    // The row still counts, as it always has; the stream has failed, so it is the last.
    if (in.fail()) ShowError("Particlo '%s' eiluteje truksta reiksmiu", type.name);
    in.ignore(1);
    if (!kitiNust) type.count /= 2;
    return true;
}

KParticleType* KParticleTypeList::Find(const char* name) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(types[i].name, name) == 0) return &types[i];
    ShowError("Particlas %s nerastas", name);
    return &types[0];
}

void KParticleTypeList::Clear() {
    loaded = false;
}
