// The text block as the missions, the about page and the help panel load it.
#include "engine/TextBlock.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteFuzzInput("tekstas.txt", data, size);
    KTextBlock block;
    block.Load(path.c_str());
    block.Clear();
    return 0;
}
