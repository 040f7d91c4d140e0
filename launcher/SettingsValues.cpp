#include "launcher/SettingsValues.h"

#include <cstdio>
#include <cstring>

namespace launcher {

KLauncherSettings nustatymai;

const char nustFailas[] = "nustatymai.cfg";
const char* const zBufStr[3] = {"16", "24", "32"};
const char* const kalbStr[3] = {"LT", "LV", "EN"};

void CopyName(char* slot, const char* name) {
    std::snprintf(slot, nameSize, "%s", name ? name : "");
}

bool SameName(const char* name, const char* slot) {
    return std::strncmp(name ? name : "", slot, nameSize - 1) == 0;
}

} // namespace launcher
