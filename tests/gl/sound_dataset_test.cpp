// The generated sounds, music and particle list, loaded by the game's own loaders on
// OpenAL Soft's null device: no box may appear, and every name the game looks up is
// there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Music.h"
#include "engine/ParticleTypeList.h"
#include "engine/SoundSystem.h"
#include "engine/TextureManager.h"
#include "support/BoxRecorder.h"
#include "support/GlContext.h"

namespace {

const std::string dataset = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/";

std::vector<int16_t> WavSamples(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(static_cast<unsigned char>(bytes[44 + 2 * i]) |
                                          static_cast<unsigned char>(bytes[45 + 2 * i]) << 8);
    return samples;
}

// The jump from the last sample to the first, against the jumps around it: a seam
// would stand out of its neighbourhood.
void ExpectSeamlessLoop(const std::string& name) {
    const std::vector<int16_t> s = WavSamples(dataset + "garsai/" + name);
    ASSERT_GT(s.size(), 1000u);
    const size_t nearby = 200;
    int largest = 0;
    for (size_t i = 1; i < nearby; ++i)
        largest = std::max({largest, std::abs(s[i] - s[i - 1]), std::abs(s[s.size() - i] - s[s.size() - i - 1])});
    EXPECT_LE(std::abs(s.front() - s.back()), largest) << name;
}

TEST(SoundDatasetTest, EverySoundLoadsAndTheLoopsAreSeamless) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    BoxRecorder boxes;
    new (&soundSystem) KSoundSystem();
    garsIj = true;
    soundSystem.Init();
    ASSERT_TRUE(soundSystem.initialized);
    soundSystem.LoadFolder((dataset + "garsai/").c_str());
    for (const char* name : {"uzveda.wav", "uzgesina.wav", "ciuozia.wav", "signalas.wav", "susidurimas.wav",
                             "variklis.wav", "spaud.wav"}) {
        const ALuint buffer = soundSystem.Find(name);
        EXPECT_NE(buffer, 0u) << name;
        ALint bits = 0, channels = 0;
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        EXPECT_EQ(bits, 16);
        EXPECT_EQ(channels, 1);
    }
    ExpectSeamlessLoop("variklis.wav");
    ExpectSeamlessLoop("ciuozia.wav");

    // A minute or more, in whole chunks, so the looping stream drops nothing.
    KOggFile track;
    ASSERT_NO_THROW(track.Open((dataset + "muzika/Zandrell.ogg").c_str()));
    const ogg_int64_t frames = ov_pcm_total(&track.vf, -1);
    EXPECT_GE(frames, 60 * track.sampleRate);
    EXPECT_EQ(frames % (KOggFile::chunkBytes / 4), 0);
    EXPECT_EQ(track.alFormat, AL_FORMAT_STEREO16);
    track.Close();

    soundSystem.Shutdown();
    garsIj = false;
    EXPECT_TRUE(boxes.boxes().empty());
}

// Decoded, the track's end must meet its start as smoothly as its samples meet each
// other, or the loop clicks.
TEST(SoundDatasetTest, MusicLoopsWithoutAClick) {
    KOggFile track;
    track.Open((dataset + "muzika/Zandrell.ogg").c_str());
    std::vector<int16_t> first, last;
    int largest = 0;
    int previous = 0;
    bool started = false;
    while (track.Fill()) {
        const int16_t* pcm = reinterpret_cast<const int16_t*>(track.pcm);
        for (int i = 0; i < KOggFile::chunkBytes / 2; i += 2) {
            if (started) largest = std::max(largest, std::abs(pcm[i] - previous));
            previous = pcm[i];
            started = true;
        }
        if (first.empty()) first.assign(pcm, pcm + 2);
    }
    track.Close();
    ASSERT_FALSE(first.empty());
    EXPECT_LE(std::abs(first[0] - previous), largest / 4);
}

TEST(ParticleDatasetTest, TheListAndItsTexturesLoad) {
    GlContext gl;
    ASSERT_TRUE(gl.Ready());
    BoxRecorder boxes;
    new (&textures) KTextureManager();
    new (&particleTypes) KParticleTypeList();
    kitiNust = false; // the counts are halved and must stay useful
    textures.LoadFolder((dataset + "particlai/").c_str());
    testing::internal::CaptureStdout();
    particleTypes.Load((dataset + "particlai/").c_str());
    testing::internal::GetCapturedStdout();
    for (const char* name : {"duslius", "ratas", "variklis"}) {
        const KParticleType* type = particleTypes.Find(name);
        EXPECT_STREQ(type->name, name);
        EXPECT_NE(type->texture, 0u) << name;
        EXPECT_GE(type->count, 2) << name;
        EXPECT_GT(type->lifetime, 0.0f) << name;
        EXPECT_FALSE(type->burst) << name;
    }
    EXPECT_TRUE(boxes.boxes().empty());
    textures.DeleteAll();
}

} // namespace
