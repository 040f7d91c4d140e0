// The WAV reader as start-up runs it on each file of the sound folder: read and uploaded
// to OpenAL (its null output), then the reader's amplitude envelope of the same file.
#include <stdlib.h>

#include "engine/GameValues.h"
#include "engine/SoundSystem.h"
#include "engine/WaveFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool OpenSilentSound() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    garsIj = true;
    soundSystem.Init();
    return soundSystem.initialized;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool soundOpen = OpenSilentSound();
    (void)soundOpen;
    const std::string path = WriteFuzzInput("fuzz.wav", data, size);
    soundSystem.Load(path.c_str());
    alDeleteBuffers(soundSystem.count, soundSystem.buffers);
    soundSystem.count = 0;

    KWaveFile reader;
    try {
        reader.Load(path.c_str());
        reader.ComputeEnvelope();
    } catch (const char*) {
    }
    reader.Free();
    return 0;
}
