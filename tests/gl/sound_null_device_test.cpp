// The sound system, its sources and the music stream. On OpenAL Soft's null device,
// which plays in real time without a sound card: the device opens, the buffers get
// their formats and a looping source keeps playing. Whatever depends on how far a
// source has played runs on the loopback device, which mixes only what the test
// renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Music.h"
#include "engine/SoundSource.h"
#include "engine/SoundSystem.h"
#include "support/BoxRecorder.h"
#include "support/LoopbackSound.h"
#include "support/OggFixture.h"
#include "support/TempFolder.h"
#include "support/WavFixtures.h"

namespace {

const float here[3] = {0.0f, 0.0f, 1.0f};
const int chunkFrames = KOggFile::chunkBytes / 4;
const double frameStep = 1.0 / 60;

// Polls a state of the real-time device; the ceiling only bounds a failing test.
template <typename Condition>
bool WaitFor(double seconds, Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

ALint SourceInt(ALuint source, ALenum what) {
    ALint value = -1;
    alGetSourcei(source, what, &value);
    return value;
}

ALint BufferInt(ALuint buffer, ALenum what) {
    ALint value = -1;
    alGetBufferi(buffer, what, &value);
    return value;
}

class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0);
        new (&soundSystem) KSoundSystem();
        new (&music) KMusic();
        garsIj = true;
        soundSystem.Init();
        ASSERT_TRUE(soundSystem.initialized);
        soundSystem.listenerPos = here;
    }
    void TearDown() override {
        music.Release();
        soundSystem.loaded = true;
        soundSystem.Shutdown();
        garsIj = false;
    }
    ALuint LoadOne(const std::string& name, const std::string& bytes) {
        const int before = soundSystem.count;
        soundSystem.Load(folder.Write(name, bytes).c_str());
        return soundSystem.count > before ? soundSystem.buffers[before] : 0;
    }

    BoxRecorder boxes;
    TempFolder folder;
};

// The same system on the loopback device: sources move on only by what Advance renders.
class PlaybackTest : public NullDeviceTest {
protected:
    LoopbackSound sound;
};

TEST_F(NullDeviceTest, BuffersGetTheFormatTableAndExactSizes) {
    struct Case {
        const char* name;
        std::string bytes;
        int bits, channels, size;
    };
    const Case cases[] = {
        {"mono8.wav", RiffFile({FormatChunk(1, 11025, 8), DataChunk(333)}), 8, 1, 333},
        {"fmt18.wav", RiffFile({FormatChunk(1, 22050, 16, 2), DataChunk(200)}), 16, 1, 200},
        {"stereo16.wav", RiffFile({FormatChunk(2, 44100, 16), DataChunk(400)}), 16, 2, 400},
        {"stereo24.wav", RiffFile({FormatChunk(2, 44100, 24), DataChunk(600)}), 16, 1, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ALuint buffer = LoadOne(c.name, c.bytes);
        ASSERT_NE(buffer, 0u);
        EXPECT_EQ(BufferInt(buffer, AL_BITS), c.bits);
        EXPECT_EQ(BufferInt(buffer, AL_CHANNELS), c.channels);
        EXPECT_EQ(BufferInt(buffer, AL_SIZE), c.size);
        EXPECT_EQ(soundSystem.Find(c.name), buffer);
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// OpenAL refuses data that is not whole sample frames; that is a failed file, not a
// silent empty buffer, and the next file still loads into the slot.
TEST_F(NullDeviceTest, FailedFilesTakeNoSlotAndTheNextOneLoads) {
    const std::string partialFrames = folder.Write("odd24.wav", RiffFile({FormatChunk(1, 22050, 24), DataChunk(301)}));
    soundSystem.Load(partialFrames.c_str());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida uzkraunant garsa '" + partialFrames + "': alBufferData");
    const std::string broken = folder.Write("broken.wav", RiffFile({DataChunk(10), FormatChunk(1, 22050, 16)}));
    soundSystem.Load(broken.c_str());
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[1].text, "Klaida uzkraunant garsa '" + broken + "': nerastas 'data' blokas");
    EXPECT_EQ(soundSystem.count, 0);

    const ALuint good = LoadOne("good.wav", MonoWav(100));
    EXPECT_EQ(soundSystem.count, 1);
    EXPECT_TRUE(alIsBuffer(good));
    EXPECT_EQ(soundSystem.Find("odd24.wav"), 0u);
    EXPECT_EQ(boxes.boxes().back().text, "Garsas odd24.wav nerastas");
}

TEST_F(NullDeviceTest, LimitOfSixteenAndLongNamesCut) {
    const std::string longName = std::string(36, 'g') + ".wav"; // 40 characters
    LoadOne(longName, MonoWav(10));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Garso pavadinimas '" + longName + "' per ilgas, bus sutrumpintas");
    EXPECT_NE(soundSystem.Find(longName.substr(0, 31).c_str()), 0u);
    soundSystem.Find(longName.c_str());
    EXPECT_EQ(boxes.boxes().back().text, "Garsas " + longName + " nerastas");

    for (int i = 1; i < 17; ++i)
        folder.Write("s" + std::to_string(i) + ".wav", MonoWav(10));
    std::filesystem::remove(folder.path + longName);
    const size_t before = boxes.boxes().size();
    soundSystem.LoadFolder(folder.path.c_str());
    EXPECT_EQ(soundSystem.count, 16);
    ASSERT_EQ(boxes.boxes().size(), before + 1);
    EXPECT_EQ(boxes.boxes().back().text, "Pasiektas garsu limitas");
}

TEST_F(PlaybackTest, SourcePlaysOnceStopsAndStartsAgain) {
    const ALuint beep = LoadOne("beep.wav", MonoWav(22050 / 5)); // 0.2 s
    const float point[3] = {0.0f, 0.0f, 1.0f};
    KSoundSource source;
    source.Create(beep, point, false);
    ASSERT_TRUE(source.created);
    source.Create(beep, point, false);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida: garsas kuriamas antra karta");

    source.Play();
    sound.Advance(0.1);
    const ALint offset = SourceInt(source.source, AL_SAMPLE_OFFSET);
    EXPECT_NEAR(offset, 2205, 64);
    source.Play(); // already playing: not started again from the top
    EXPECT_EQ(SourceInt(source.source, AL_SAMPLE_OFFSET), offset);
    source.Update();
    EXPECT_TRUE(source.playing);

    sound.Advance(0.11);
    source.Update();
    EXPECT_FALSE(source.playing);
    EXPECT_EQ(source.state, AL_STOPPED);
    source.Play();
    EXPECT_EQ(SourceInt(source.source, AL_SOURCE_STATE), AL_PLAYING);
    source.Stop();
    EXPECT_FALSE(source.playing);
    EXPECT_EQ(SourceInt(source.source, AL_SOURCE_STATE), AL_STOPPED);
    source.Play();
    EXPECT_EQ(SourceInt(source.source, AL_SOURCE_STATE), AL_PLAYING);
    source.Destroy();
    EXPECT_FALSE(source.created);
    EXPECT_FALSE(alIsSource(source.source));
}

// The null device mixes in real time on its own thread: a looping sound is played past
// its end (its offset is seen to start over while it plays) and goes on.
TEST_F(NullDeviceTest, LoopingSourceKeepsPlaying) {
    const ALuint loop = LoadOne("loop.wav", MonoWav(22050 / 4));
    KSoundSource source;
    source.Create(loop, here, true);
    source.Play();
    ALint furthest = 0;
    bool wrapped = false, stopped = false;
    WaitFor(60.0, [&] {
        const ALint offset = SourceInt(source.source, AL_SAMPLE_OFFSET);
        // Read after the offset: a source that has stopped never plays again by itself.
        const ALint state = SourceInt(source.source, AL_SOURCE_STATE);
        stopped = state != AL_PLAYING;
        wrapped = !stopped && offset < furthest;
        if (!stopped) furthest = std::max(furthest, offset);
        return wrapped || stopped;
    });
    EXPECT_TRUE(wrapped) << "never played past its end; furthest sample " << furthest;
    source.Update();
    EXPECT_TRUE(source.playing);
    EXPECT_EQ(source.state, AL_PLAYING);
    source.Destroy();
}

class MusicTest : public PlaybackTest {
protected:
    std::string WriteTrack(const std::string& name, int frames) {
        const std::string path = folder.path + name;
        WriteToneOgg(path, frames, 2, 44100);
        return path;
    }
};

TEST_F(MusicTest, LoadQueuesFourChunksThenPausesAndResumes) {
    music.Load(WriteTrack("track.ogg", chunkFrames * 6).c_str(), here, true);
    ASSERT_TRUE(music.created);
    EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_QUEUED), 4);
    EXPECT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_INITIAL);
    sound.Advance(0.1);
    EXPECT_EQ(SourceInt(music.source, AL_SAMPLE_OFFSET), 0) << "played before Resume";
    music.Resume();
    EXPECT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_PLAYING);
    sound.Advance(0.1);
    const ALint paused = SourceInt(music.source, AL_SAMPLE_OFFSET);
    EXPECT_NEAR(paused, 4410, 64);
    music.Pause();
    EXPECT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_PAUSED);
    sound.Advance(0.1);
    EXPECT_EQ(SourceInt(music.source, AL_SAMPLE_OFFSET), paused);
    music.Resume();
    EXPECT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(SourceInt(music.source, AL_SAMPLE_OFFSET), paused) << "not continued at the paused sample";
    music.Resume(); // already playing: changes nothing
    sound.Advance(0.1);
    EXPECT_NEAR(SourceInt(music.source, AL_SAMPLE_OFFSET), paused + 4410, 64);
    music.Stop();
    EXPECT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_STOPPED);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A looping track of two and a half chunks plays on past its end, one buffer refilled
// per update, and the queue never runs short.
TEST_F(MusicTest, LoopingTrackIsRefilledPastItsEnd) {
    music.Load(WriteTrack("loop.ogg", chunkFrames * 5 / 2).c_str(), here, true);
    music.Resume();
    testing::internal::CaptureStdout();
    int refills = 0;
    for (int frame = 0; frame < 108; ++frame) { // 1.8 s of frames
        sound.Advance(frameStep);
        const ALint processed = SourceInt(music.source, AL_BUFFERS_PROCESSED);
        music.Update();
        if (processed > 0) {
            ++refills;
            EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_PROCESSED), processed - 1);
        }
        EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_QUEUED), 4);
        ASSERT_EQ(music.state, AL_PLAYING);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(refills, 4); // every chunk played in 1.8 s, past the two of the track
}

// Frames slower than the queued music (here: no update at all) let the queue run dry;
// the next update refills it and the music goes on. Music the game stopped, or has not
// started yet, stays as it is.
TEST_F(MusicTest, ALoopingTrackThatRanDryIsRefilledAndGoesOn) {
    music.Load(WriteTrack("dry.ogg", chunkFrames * 6).c_str(), here, true);
    music.Update();
    EXPECT_EQ(music.state, AL_INITIAL) << "an update started the music before Resume";
    music.Resume();
    sound.Advance(1.6); // longer than the four queued chunks
    ASSERT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_STOPPED) << "the queue did not run dry";
    music.Update();
    EXPECT_EQ(music.state, AL_PLAYING);
    EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_QUEUED), 4);
    EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_PROCESSED), 0) << "played chunks would be heard again";
    music.Stop();
    music.Update();
    EXPECT_EQ(music.state, AL_STOPPED);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A track whose chunks are told apart by their loudness: chunk k (from 0) is a tone of
// amplitude 0.05 * (k + 1).
std::string WriteLouderChunks(const std::string& path, int chunks) {
    std::vector<float> samples(static_cast<size_t>(chunks) * chunkFrames * 2);
    for (size_t i = 0; i < samples.size() / 2; ++i) {
        const float level = 0.05f * static_cast<float>(i / chunkFrames + 1);
        samples[2 * i] = samples[2 * i + 1] = level * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / 44100));
    }
    WriteOggVorbis(path, samples, 2, 44100, 0.3f);
    return path;
}

double Loudness(const std::vector<int16_t>& output) {
    double sum = 0.0;
    for (int16_t sample : output) sum += static_cast<double>(sample) * sample;
    return output.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(output.size()));
}

// After the queue ran dry the music goes on with the first chunk not yet heard, the
// fifth: not with a chunk played before (heard twice), nor past one never heard
// (skipped). So whether the dry track restarts in an update or is paused first, for a
// frame or for many, and then resumed.
TEST_F(MusicTest, MusicThatRanDryGoesOnWithTheFirstChunkNotHeard) {
    const struct {
        const char* name;
        int pausedFrames; // -1: not paused, the next update restarts it
    } cases[] = {{"restarted by the update", -1}, {"paused for a frame", 1}, {"paused for ten frames", 10}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        music.Load(WriteLouderChunks(folder.path + "louder.ogg", 8).c_str(), here, true);
        music.Resume();
        double heard[4];
        for (double& level : heard) level = Loudness(sound.Advance(0.3715));
        sound.Advance(0.1);
        ASSERT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_STOPPED) << "the queue did not run dry";
        ASSERT_GT(heard[3], heard[0] * 3.0) << "the chunks are not told apart";
        const double step = (heard[3] - heard[0]) / 3.0;
        if (each.pausedFrames >= 0) {
            music.Pause();
            for (int frame = 0; frame < each.pausedFrames; ++frame) music.Update();
            music.Resume();
        } else {
            music.Update();
        }
        ASSERT_EQ(SourceInt(music.source, AL_SOURCE_STATE), AL_PLAYING);
        const double next = Loudness(sound.Advance(0.2));
        EXPECT_NEAR(next, heard[3] + step, step / 2) << "heard " << heard[0] << ", " << heard[1] << ", " << heard[2]
                                                    << ", " << heard[3] << " before";
        music.Release();
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MusicTest, TrackWithoutLoopRunsOutAndStops) {
    testing::internal::CaptureStdout();
    music.Load(WriteTrack("once.ogg", chunkFrames * 5 / 2).c_str(), here, false);
    EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_QUEUED), 2);
    music.Resume();
    bool stopped = false;
    for (int frame = 0; frame < 2 * 60 && !stopped; ++frame) {
        sound.Advance(frameStep);
        music.Update();
        stopped = music.state == AL_STOPPED;
    }
    for (int i = 0; i < 10; ++i)
        music.Update();
    std::string console = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(stopped);
    int ends = 0;
    for (size_t at = console.find("Baigesi duomenys\n"); at != std::string::npos;
         at = console.find("Baigesi duomenys\n", at + 1))
        ++ends;
    EXPECT_EQ(ends, 4);
}

TEST_F(MusicTest, FailedLoadsWarnAndLeaveNoMusic) {
    const std::string missing = folder.path + "none.ogg";
    music.Load(missing.c_str(), here, true);
    const std::string text = folder.Write("text.ogg", std::string(4000, 't'));
    music.Load(text.c_str(), here, true);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida uzkraunant garsa '" + missing + "': failas neatidarytas");
    EXPECT_EQ(boxes.boxes()[0].caption, "Ispejimas");
    EXPECT_EQ(boxes.boxes()[1].text, "Klaida uzkraunant garsa '" + text + "': ov_open_callbacks");

    const std::string track = WriteTrack("track.ogg", chunkFrames * 2);
    alcMakeContextCurrent(nullptr);
    music.Load(track.c_str(), here, true);
    alcMakeContextCurrent(soundSystem.context);
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[2].text, "Klaida uzkraunant faila '" + track + "': alGenSources");
    EXPECT_FALSE(music.created);
    EXPECT_FALSE(music.opened); // the stream was closed, not left open
    music.Update();
    music.Resume();

    music.Load(track.c_str(), here, true);
    ASSERT_TRUE(music.created);
    const ALuint first = music.source;
    music.Load(track.c_str(), here, true);
    EXPECT_FALSE(alIsSource(first) && first != music.source);
    EXPECT_EQ(SourceInt(music.source, AL_BUFFERS_QUEUED), 4);
}

} // namespace
