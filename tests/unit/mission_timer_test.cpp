#include <gtest/gtest.h>

#include <limits>

#include "engine/GameValues.h"
#include "game/missions/MissionTimer.h"
#include "support/FontCapture.h"
#include "support/GlRecorder.h"

namespace {

class MissionTimerTest : public ::testing::Test {
protected:
    void TearDown() override { frameTime = 0.0f; }

    std::string TextAt(float time, bool minutes) {
        KMissionTimer timer;
        timer.Set(60, false, minutes);
        timer.time = time;
        GlRecorder gl;
        FontCapture capture;
        timer.Draw();
        EXPECT_EQ(gl.Count("glRasterPos2f", {950, 740}), 1u);
        const auto texts = gl.Texts();
        return texts.empty() ? "" : texts[0];
    }
};

// Steps of a quarter second add up exactly: the 240th is the one that reaches 60 s.
TEST_F(MissionTimerTest, CountDownEndsAtExactlyZeroInTheFrameTheStepsReachTheLimit) {
    KMissionTimer timer;
    timer.Set(60, false, true);
    timer.Start();
    frameTime = 0.25f;
    for (int frame = 1; frame < 240; ++frame) timer.Update();
    EXPECT_FALSE(timer.finished);
    EXPECT_EQ(timer.time, 0.25f);
    timer.Update();
    EXPECT_TRUE(timer.finished);
    EXPECT_EQ(timer.time, 0.0f);
    timer.Update();
    EXPECT_EQ(timer.time, 0.0f);
    EXPECT_TRUE(timer.running);

    timer.Reset();
    EXPECT_EQ(timer.time, 60.0f);
    EXPECT_FALSE(timer.running);
    EXPECT_FALSE(timer.finished);
    EXPECT_FALSE(timer.countUp);
    timer.Update();
    EXPECT_EQ(timer.time, 60.0f) << "a stopped clock stands";
}

// A step that jumps past zero leaves the clock at zero, not below.
TEST_F(MissionTimerTest, ALongLastStepIsClampedToZero) {
    KMissionTimer timer;
    timer.Set(60, false, true);
    timer.Start();
    frameTime = 0.7f;
    int frames = 0;
    while (!timer.finished && frames < 1000) {
        timer.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 86);
    EXPECT_EQ(timer.time, 0.0f);
}

TEST_F(MissionTimerTest, CountUpStopsAtItsLimit) {
    KMissionTimer timer;
    timer.Set(10, true, false);
    EXPECT_EQ(timer.time, 0.0f);
    EXPECT_EQ(timer.limit, 10.0f);
    timer.Start();
    frameTime = 0.3f;
    for (int i = 0; i < 40; ++i) timer.Update();
    EXPECT_TRUE(timer.finished);
    EXPECT_EQ(timer.time, 10.0f);
}

TEST_F(MissionTimerTest, TextTable) {
    struct Case {
        float time;
        bool minutes;
        const char* text;
    };
    const Case cases[] = {
        {0, true, "0:00"},      {59.99f, true, "0:59"}, {60, true, "1:00"},    {125.7f, true, "2:05"},
        {3599.5f, true, "59:59"}, {3600, true, "60:00"}, {12.34f, false, "12.3 s"}, {0, false, "0.0 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextAt(c.time, c.minutes), c.text) << c.time;
}

// However long the clock has run, its text comes at once and the minutes and seconds
// agree with the time: minutes beyond what an int holds stand at the most it holds,
// and a time below zero (or not a number) shows as zero.
TEST_F(MissionTimerTest, HugeAndOddTimesGiveABoundedText) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float time;
        const char* text;
    };
    const Case cases[] = {
        {67108856.0f, "1118480:56"},       // the last whole second below 2^26 s
        {1073741824.0f, "17895697:04"},    // 2^30 s
        {1e11f, "1666666632:32"},          // 99999997952 s as a float
        {1.5e11f, "2147483647:59"},        // past the largest minute count
        {std::numeric_limits<float>::max(), "2147483647:59"},
        {inf, "2147483647:59"},
        {-5.0f, "0:00"},
        {-inf, "0:00"},
        {std::numeric_limits<float>::quiet_NaN(), "0:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextAt(c.time, true), c.text) << c.time;
}

} // namespace
