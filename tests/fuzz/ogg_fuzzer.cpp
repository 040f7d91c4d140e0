// The Ogg Vorbis reader as the music runs it: the track opened from memory and decoded
// chunk by chunk, looping, for a few chunks (rewinding at the end of a short track).
#include "engine/OggFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Enough to reach the end of any short input and rewind at least once.
const int chunksDecoded = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = WriteFuzzInput("fuzz.ogg", data, size);
    static KOggFile track;
    try {
        track.Open(path.c_str());
    } catch (const char*) {
        return 0;
    }
    track.loop = true;
    for (int i = 0; i < chunksDecoded && track.Fill(); ++i) {
    }
    track.Close();
    return 0;
}
