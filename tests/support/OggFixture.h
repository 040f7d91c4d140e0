// Small Ogg Vorbis tracks for the music tests, encoded by the data-set generator's own
// writer, which is compiled in here: include this header from one test file per test
// program only.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "datagen/OggWriter.h"

// A soft tone of the given length, so that every chunk of it holds sound.
inline void WriteToneOgg(const std::string& path, int frames, int channels, int sampleRate) {
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * channels + c] =
                0.4f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / sampleRate));
    WriteOggVorbis(path, samples, channels, sampleRate, 0.3f);
}
