// A car description as start-up reads it, into the list, its names looked up.
#include "game/cardesc/CarDescList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteFuzzInput("auto.txt", data, size);
    carDescs.LoadFile(path.c_str());
    carDescs.Clear();
    return 0;
}
