// The traffic's horns on OpenAL Soft's loopback device, which mixes only what the test
// renders: every car placed gets a source of its own on the horn sound, a car kept
// waiting sounds it at its place, and releasing the cars gives the sources back.
#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>

#include "engine/GameValues.h"
#include "engine/SoundSystem.h"
#include "game/shared/CarResources.h"
#include "game/traffic/Traffic.h"
#include "platform/random.h"
#include "support/BoxRecorder.h"
#include "support/LoopbackSound.h"
#include "support/TrafficTown.h"

namespace {

ALint SourceInt(ALuint source, ALenum what) {
    ALint value = -1;
    alGetSourcei(source, what, &value);
    return value;
}

class TrafficHornTest : public ::testing::Test {
protected:
    void SetUp() override {
        new (&soundSystem) KSoundSystem();
        garsIj = true;
        soundSystem.Init();
        ASSERT_TRUE(soundSystem.initialized);
        soundSystem.LoadFolder((std::string(FELMORA_OUTPUT_DIR) + "/duomenys/garsai/").c_str());
        hornSound = soundSystem.Find("signalas.wav");
        ASSERT_NE(hornSound, 0u);
        GameSrand(3);
    }
    void TearDown() override {
        traffic.ReleaseAll();
        hornSound = 0;
        soundSystem.Shutdown();
        garsIj = false;
    }
    LoopbackSound sound;
    BoxRecorder boxes;
    TrafficTown town;
};

TEST_F(TrafficHornTest, EveryCarHornsFromItsOwnSourceWhereItStands) {
    town.SetGrid(9, 9, 60.0f, 30.0f);
    std::set<ALuint> sources;
    for (int i = 0; i < 64; ++i) {
        KAiCar& car = town.PlaceCar(i, i * 4);
        ASSERT_TRUE(car.horn.created) << "car " << i;
        EXPECT_EQ(SourceInt(car.horn.source, AL_BUFFER), static_cast<ALint>(hornSound));
        EXPECT_EQ(SourceInt(car.horn.source, AL_LOOPING), AL_FALSE);
        sources.insert(car.horn.source);
    }
    EXPECT_EQ(sources.size(), 64u);

    KAiCar& waiting = traffic.cars[0];
    town.busy[waiting.endIntersection] = 1;
    frameTime = 1.0f / 60;
    for (int f = 0; f < 60 * 30 && !waiting.horn.playing; ++f) {
        waiting.Update();
        waiting.CommitMove();
    }
    ASSERT_TRUE(waiting.horn.playing);
    EXPECT_EQ(SourceInt(waiting.horn.source, AL_SOURCE_STATE), AL_PLAYING);
    waiting.CommitMove(); // the commit moves the sound with the car
    float at[3] = {};
    alGetSourcefv(waiting.horn.source, AL_POSITION, at);
    EXPECT_FLOAT_EQ(at[0], waiting.pos[0]);
    EXPECT_FLOAT_EQ(at[1], waiting.pos[1]);

    const ALuint first = waiting.horn.source;
    traffic.ReleaseAll();
    EXPECT_FALSE(waiting.horn.created);
    EXPECT_EQ(alIsSource(first), AL_FALSE);
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
