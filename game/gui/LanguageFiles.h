// The files of the chosen language (kalba): its code and its text files.
#pragma once

#include <string>

// "LT" for 0, "LV" for 1 and "EN" for every other value.
const char* LanguageCode();
// gameDir + "duomenys/kalbos/" + stem + "_" + code + ".txt".
std::string LanguageTextPath(const char* stem);
