#include "game/cardesc/CarDesc.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/Boxes.h"
#include "engine/ModelList.h"
#include "engine/TextFileReader.h"
#include "engine/TextureManager.h"

namespace {

// A text line is read up to this many characters; any that long is refused anyway.
const int textLineSize = 128;
const char* const nameLimit = "32";
const float kmhPerMps = 3.6f;

const char* const tooLongMessages[] = {
    "Klaida: automobilio pavadinimas \"%s\" per ilgas ( >= %s)",
    "Klaida: automobilio modelio pavadinimas \"%s\" per ilgas ( >= %s)",
    "Klaida: rato modelio pavadinimas \"%s\" per ilgas ( >= %s)",
    "Klaida: teksturos pavadinimas \"%s\" per ilgas ( >= %s)",
    "Klaida: seselio teksturos pavadinimas \"%s\" per ilgas ( >= %s)",
};

enum FileLine { nameLine = 1, shadowLine = 5, massLine = 6, timeLine = 8, rpmLine = 10, gearCountLine = 11 };

bool Refuse(const char* path, const char* reasonFormat, ...) __attribute__((format(printf, 2, 3)));
bool Refuse(const char* path, const char* reasonFormat, ...) {
    char reason[160];
    va_list args;
    va_start(args, reasonFormat);
    std::vsnprintf(reason, sizeof reason, reasonFormat, args);
    va_end(args);
    ShowError("Klaida skaitant automobilio aprasyma '%s': %s", path, reason);
    return false;
}

// One of the text lines 1 to 5, which must hold 1 to 31 characters.
bool ReadTextLine(KTextFileReader& reader, const char* path, int line, char* text) {
    const int taken = reader.GetLine(text, textLineSize);
    reader.SkipChar();
    if (taken == 0) return Refuse(path, "tuscia arba truksta %d eilutes", line);
    if (taken >= KCarDesc::nameSize) {
        ShowError(tooLongMessages[line - nameLine], text, nameLimit);
        return false;
    }
    return true;
}

// A number and the comment after it, up to the line end.
bool ReadNumberLine(KTextFileReader& reader, const char* path, int line, float& value) {
    if (!reader.ReadFloat(value)) return Refuse(path, "%d eiluteje nera skaiciaus", line);
    reader.SkipRestOfLine();
    return true;
}

// The physics divides by these values. Being above zero is not enough: a 0-100 km/h
// time of 1e-38 s makes the acceleration infinite. The least value each may have lies
// far below any real car's.
const float leastMass = 1.0f;        // kg
const float leastTime = 0.5f;        // seconds from 0 to 100 km/h
const float leastRevs = 0.5f;        // thousands a minute
const float leastGearSpeed = 1.0f;   // km/h

bool CheckAtLeast(const char* path, int line, float value, float least) {
    if (value >= least) return true;
    return Refuse(path, "%d eilutes reiksme turi buti ne mazesne uz %g", line, least);
}

bool ReadLineAtLeast(KTextFileReader& reader, const char* path, int line, float least, float& value) {
    return ReadNumberLine(reader, path, line, value) && CheckAtLeast(path, line, value, least);
}

} // namespace

bool KCarDesc::Read(const char* path) {
    KTextFileReader reader;
    if (!reader.Open(path)) return Refuse(path, "neatidarytas failas");
    char* const names[] = {name, bodyModelName, wheelModelName, textureName};
    char text[textLineSize];
    for (int line = nameLine; line < shadowLine; ++line) {
        if (!ReadTextLine(reader, path, line, text)) return false;
        std::strcpy(names[line - nameLine], text);
    }
    if (!ReadTextLine(reader, path, shadowLine, text)) return false;
    shadowTexture = textures.Find(text);

    float ignored = 0.0f;
    if (!ReadLineAtLeast(reader, path, massLine, leastMass, mass) ||
        !ReadNumberLine(reader, path, massLine + 1, ignored) ||
        !ReadLineAtLeast(reader, path, timeLine, leastTime, accel) ||
        !ReadNumberLine(reader, path, timeLine + 1, ignored) || !ReadLineAtLeast(reader, path, rpmLine, leastRevs, maxRpm))
        return false;

    if (!reader.ReadInt(gearCount)) return Refuse(path, "%d eiluteje nera skaiciaus", gearCountLine);
    reader.SkipRestOfLine();
    // gearMax has room for reverse and six forward gears only.
    if (gearCount < 1 || gearCount > mostGears)
        return Refuse(path, "netinkamas pavaru skaicius %d (galima nuo 1 iki %d)", gearCount, mostGears);

    for (int gear = 0; gear <= gearCount; ++gear) {
        float speed = 0.0f;
        if (!reader.ReadFloat(speed))
            return Refuse(path, "truksta pavaru greiciu (perskaityta %d is %d)", gear, gearCount + 1);
        if (!(speed >= leastGearSpeed))
            return Refuse(path, "pavaros %d greitis turi buti ne mazesnis uz %g km/h", gear, leastGearSpeed);
        gearMax[gear] = speed / kmhPerMps;
    }
    return true;
}

void KCarDesc::ResolveNames() {
    bodyModel = models.FindIndex(bodyModelName);
    wheelModel = models.FindIndex(wheelModelName);
    texture = textures.Find(textureName);
}
