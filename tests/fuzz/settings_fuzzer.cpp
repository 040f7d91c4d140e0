// The game's settings reader, reading "nustatymai.cfg" from the game's directory.
#include "game/shared/Settings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFuzzInput("nustatymai.cfg", data, size);
    LoadSettingsFrom(FuzzFolder().c_str());
    return 0;
}
