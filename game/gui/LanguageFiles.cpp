/*
 * Maps kalba to a language code and builds text paths; a null gameDir leaves the path relative.
 */
#include "game/gui/LanguageFiles.h"

#include "game/shared/Settings.h"

const char* LanguageCode() {
    if (kalba == 0) return "LT";
    if (kalba == 1) return "LV";
    return "EN";
}

std::string LanguageTextPath(const char* stem) {
    return std::string(settings.gameDir ? settings.gameDir : "") + "duomenys/kalbos/" + stem + "_" + LanguageCode() +
           ".txt";
}
