// The TGA reader as start-up runs it on each file its texture folders list: read,
// uploaded with its mipmaps, and kept in the texture table.
#include "engine/TextureManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    textures.LoadTga(WriteFuzzInput("fuzz.tga", data, size).c_str());
    // What shutdown does; loading sets the flag for the folder the file was listed in.
    textures.loaded = true;
    textures.DeleteAll();
    return 0;
}
