// Sound effects as the game's WAV reader takes them: RIFF WAVE, PCM 16-bit mono, a
// 16-byte "fmt " chunk followed by the "data" chunk at byte 36.
#pragma once

#include <string>
#include <vector>

// Samples in -1..1, clipped beyond. Throws std::runtime_error when the file cannot be
// written.
void WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);
