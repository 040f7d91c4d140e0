// The real output, written by OpenAL Soft's wave-file writer: the music and then a
// sound effect must be heard, with the silence of the paused music between them.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Music.h"
#include "engine/SoundSource.h"
#include "engine/SoundSystem.h"
#include "support/BoxRecorder.h"
#include "support/OwnProcess.h"
#include "support/TempFolder.h"

namespace {

const std::string dataset = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/";
const int outputRate = 44100;
const int windowFrames = outputRate / 20; // 50 ms

void RunFor(double seconds, KSoundSource* source) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        soundSystem.UpdateListener();
        music.Update();
        if (source) source->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
}

// The game's own steps: music from the menu, paused; then the horn.
void PlayMusicThenHorn() {
    BoxRecorder boxes;
    garsIj = true;
    soundSystem.Init();
    soundSystem.LoadFolder((dataset + "garsai/").c_str());
    soundSystem.listenerPos = menuListenerPos;
    music.Load((dataset + "muzika/Zandrell.ogg").c_str(), menuListenerPos, true);
    music.Resume();
    RunFor(1.5, nullptr);
    music.Pause();
    RunFor(0.6, nullptr);
    KSoundSource horn;
    horn.Create(soundSystem.Find("signalas.wav"), menuListenerPos, false);
    horn.Play();
    RunFor(1.0, &horn);
    horn.Destroy();
    music.Release();
    soundSystem.Shutdown();
    EXPECT_TRUE(boxes.boxes().empty());
}

// Loudness of each 50 ms of the recording's 16-bit stereo data.
std::vector<double> WindowLoudness(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t data = bytes.find("data");
    std::vector<double> loudness;
    if (data == std::string::npos) return loudness;
    const size_t start = data + 8;
    const size_t frames = (bytes.size() - start) / 4;
    for (size_t w = 0; w + windowFrames <= frames; w += windowFrames) {
        double sum = 0.0;
        for (size_t i = w; i < w + windowFrames; ++i) {
            const size_t at = start + 4 * i;
            const int16_t left = static_cast<int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
            sum += static_cast<double>(left) * left;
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
    static TempFolder folder;
    const std::string recording = folder.path + "output.wav";
    if (RunningInOwnProcess()) {
        PlayMusicThenHorn();
        return;
    }
    const std::string config = folder.Write("alsoft.conf", "[general]\ndrivers=wave\nsample-type=int16\n"
                                                          "channels=stereo\nfrequency=44100\n[wave]\nfile=" +
                                                              recording + "\n");
    ASSERT_EQ(RunCurrentTestInOwnProcess({{"ALSOFT_CONF", config}, {"ALSOFT_DRIVERS", ""}}), 0);
    const std::vector<double> loudness = WindowLoudness(recording);
    ASSERT_GT(loudness.size(), 40u);
    std::string levels;
    for (double level : loudness)
        levels += std::to_string(static_cast<int>(level)) + " ";
    // Silence before the music starts may lead; the music, the pause, the horn follow.
    const std::string shape = Shape(loudness);
    EXPECT_NE(shape.find("LqL"), std::string::npos) << shape << "\n" << levels;
}

} // namespace
