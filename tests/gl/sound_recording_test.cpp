// The mixed output, rendered frame by frame through OpenAL Soft's loopback device: the
// music and then a sound effect must be heard, with the silence of the paused music
// between them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Music.h"
#include "engine/SoundSource.h"
#include "engine/SoundSystem.h"
#include "support/BoxRecorder.h"
#include "support/LoopbackSound.h"

namespace {

const std::string dataset = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/";
const int windowFrames = LoopbackSound::rate / 20; // 50 ms
const double frameStep = 1.0 / 60;

// Frames of the game's sound work, each followed by one frame step of output.
void RunFor(LoopbackSound& sound, double seconds, KSoundSource* source, std::vector<int16_t>& output) {
    for (int frame = 0; frame < std::lround(seconds / frameStep); ++frame) {
        soundSystem.UpdateListener();
        music.Update();
        if (source) source->Update();
        const std::vector<int16_t> mixed = sound.Advance(frameStep);
        output.insert(output.end(), mixed.begin(), mixed.end());
    }
}

// The game's own steps: music from the menu, paused; then the horn. Returns the output,
// 16-bit stereo.
std::vector<int16_t> PlayMusicThenHorn() {
    LoopbackSound sound;
    BoxRecorder boxes;
    new (&soundSystem) KSoundSystem();
    new (&music) KMusic();
    garsIj = true;
    soundSystem.Init();
    std::vector<int16_t> output;
    EXPECT_TRUE(soundSystem.initialized);
    if (!soundSystem.initialized) return output;
    soundSystem.LoadFolder((dataset + "garsai/").c_str());
    soundSystem.listenerPos = menuListenerPos;
    music.Load((dataset + "muzika/Zandrell.ogg").c_str(), menuListenerPos, true);
    music.Resume();
    RunFor(sound, 1.5, nullptr, output);
    music.Pause();
    RunFor(sound, 0.6, nullptr, output);
    KSoundSource horn;
    horn.Create(soundSystem.Find("signalas.wav"), menuListenerPos, false);
    horn.Play();
    RunFor(sound, 1.0, &horn, output);
    horn.Destroy();
    music.Release();
    soundSystem.Shutdown();
    garsIj = false;
    EXPECT_TRUE(boxes.boxes().empty());
    return output;
}

// Loudness of the left channel in each 50 ms of 16-bit stereo output.
std::vector<double> WindowLoudness(const std::vector<int16_t>& output) {
    std::vector<double> loudness;
    const size_t frames = output.size() / 2;
    for (size_t w = 0; w + windowFrames <= frames; w += windowFrames) {
        double sum = 0.0;
        for (size_t i = w; i < w + windowFrames; ++i) {
            const double left = output[2 * i];
            sum += left * left;
        }
        loudness.push_back(std::sqrt(sum / windowFrames));
    }
    return loudness;
}

// Counts the runs of loud and quiet windows in order: loud music, quiet pause, loud horn.
std::string Shape(const std::vector<double>& loudness) {
    std::string shape;
    for (double level : loudness) {
        const char kind = level > 300.0 ? 'L' : level < 20.0 ? 'q' : '~';
        if (kind == '~') continue;
        shape += kind;
    }
    std::string runs;
    for (size_t i = 0; i < shape.size();) {
        size_t j = i;
        while (j < shape.size() && shape[j] == shape[i])
            ++j;
        if (j - i >= 4) runs += shape[i]; // runs shorter than 0.2 s are ignored
        i = j;
    }
    std::string merged;
    for (char c : runs)
        if (merged.empty() || merged.back() != c) merged += c;
    return merged;
}

TEST(SoundRecordingTest, MusicAndAnEffectAreHeard) {
    const std::vector<double> loudness = WindowLoudness(PlayMusicThenHorn());
    ASSERT_GT(loudness.size(), 40u);
    std::string levels;
    for (double level : loudness)
        levels += std::to_string(static_cast<int>(level)) + " ";
    // The music, the pause, the horn.
    const std::string shape = Shape(loudness);
    EXPECT_NE(shape.find("LqL"), std::string::npos) << shape << "\n" << levels;
}

} // namespace
