#include "launcher/SettingsValues.h"

#include <cstring>

namespace launcher {

KLauncherSettings nustatymai;

const char nustFailas[] = "nustatymai.cfg";
const char* const zBufStr[3] = {"16", "24", "32"};
const char* const kalbStr[3] = {"LT", "LV", "EN"};

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How much of a name its slot keeps: a name of up to 63 bytes whole; of a longer one
// its first 63 bytes, less the start of a UTF-8 character that byte 64 belongs to.
// Text that is no UTF-8 there (more continuation bytes than a character has) is cut
// at 63 bytes.
size_t KeptLength(const char* name) {
    const size_t most = nameSize - 1;
    const size_t length = std::strlen(name);
    if (length <= most) return length;
    for (size_t back = 0; back < 4; ++back)
        if (!IsContinuationByte(name[most - back])) return most - back;
    return most;
}

} // namespace

void CopyName(char* slot, const char* name) {
    const char* text = name ? name : "";
    const size_t length = KeptLength(text);
    std::memmove(slot, text, length);
    slot[length] = '\0';
}

bool SameName(const char* name, const char* slot) {
    const char* text = name ? name : "";
    const size_t length = KeptLength(text);
    return std::strlen(slot) == length && std::memcmp(text, slot, length) == 0;
}

} // namespace launcher
