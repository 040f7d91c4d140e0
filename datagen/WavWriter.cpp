/*
 * Builds the whole WAV file in memory, little-endian: a 44-byte header, then one 16-bit value per
 * sample, written out in one go.
 */
#include "datagen/WavWriter.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>(value >> 8 & 0xff));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    PutU16(out, value & 0xffff);
    PutU16(out, value >> 16);
}

void PutId(std::vector<uint8_t>& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

int16_t ToPcm16(float sample) {
    const float clipped = sample > 1.0f ? 1.0f : sample < -1.0f ? -1.0f : sample;
    // Scaled by 32767, so -1 maps to -32767, never -32768, and 0.5 rounds to 16384.
    return static_cast<int16_t>(std::lround(clipped * 32767.0f));
}

} // namespace

void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    const uint32_t channels = 1;
    const uint32_t bytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * bytesPerSample);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutId(out, "RIFF");
    // The RIFF size counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk header make 36.
    PutU32(out, 36 + dataBytes);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, channels);
    PutU32(out, static_cast<uint32_t>(sampleRate));
    // Byte rate, for example 22050 Hz × 1 channel × 2 bytes = 44100.
    PutU32(out, static_cast<uint32_t>(sampleRate) * channels * bytesPerSample);
    PutU16(out, channels * bytesPerSample);
    PutU16(out, bytesPerSample * 8);
    PutId(out, "data");
    PutU32(out, dataBytes);
    for (float sample : samples)
        PutU16(out, static_cast<uint16_t>(ToPcm16(sample)));

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Checked after the write, the stream flags catch both a failed open and a failed write.
    if (!file) throw std::runtime_error("cannot write " + path);
}
