// RIFF WAVE files laid out chunk by chunk, so the tests can build the odd layouts the
// reader must cope with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavChunk {
    std::string id;
    std::string body;
    int64_t declaredSize = -1; // -1: the body's own size
};

inline std::string LittleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// A PCM format chunk body; extraBytes > 0 gives the longer form with an extension.
inline WavChunk FormatChunk(int channels, int rate, int bits, int extraBytes = 0) {
    const int blockAlign = channels * ((bits + 7) / 8);
    std::string body = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                       LittleEndian(rate * blockAlign, 4) + LittleEndian(blockAlign, 2) + LittleEndian(bits, 2);
    body += std::string(extraBytes, '\0');
    return {"fmt ", body};
}

inline WavChunk DataChunk(size_t bytes) {
    std::string body(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i)
        body[i] = static_cast<char>(i * 37);
    return {"data", body};
}

inline std::string RiffFile(const std::vector<WavChunk>& chunks) {
    std::string inner = "WAVE";
    for (const WavChunk& chunk : chunks) {
        const uint32_t size =
            chunk.declaredSize >= 0 ? static_cast<uint32_t>(chunk.declaredSize) : static_cast<uint32_t>(chunk.body.size());
        inner += chunk.id + LittleEndian(size, 4) + chunk.body;
    }
    return "RIFF" + LittleEndian(static_cast<uint32_t>(inner.size()), 4) + inner;
}

// A plain 16-bit mono sound of the given number of samples.
inline std::string MonoWav(size_t samples, int rate = 22050) {
    return RiffFile({FormatChunk(1, rate, 16), DataChunk(samples * 2)});
}
