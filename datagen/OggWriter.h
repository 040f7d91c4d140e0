// Ogg Vorbis through libvorbisenc, for the music track.
#pragma once

#include <string>
#include <vector>

// samples: frames of `channels` interleaved values in -1..1. quality: libvorbisenc's
// VBR quality, -0.1..1. Throws std::runtime_error when encoding or writing fails.
void WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate,
                    float quality);
