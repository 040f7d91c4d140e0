/*
 * Tests KTimer against a fake performance counter installed through SetPerformanceCounterHooks,
 * with fakeNow moved by hand at one million ticks per second. The fixture installs the hooks,
 * starts the counter at five seconds, clears paused, sets the global frameTime to -1 and then
 * calls Init; TearDown removes the hooks. Each test advances time only through TickAfter. The
 * cases cover the values Init takes, the step Tick publishes to the global frameTime, pausing, the
 * fps report and a zero frequency.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameValues.h"
#include "engine/Timer.h"
#include "platform/clock.h"

namespace {

const LONGLONG ticksPerSecond = 1000000; // a counter unlike the real one, so nothing assumes 1e9
// The whole fake clock: FakeCounter returns it and TickAfter moves it forward.
LONGLONG fakeNow = 0;

LONGLONG FakeFrequency() {
    return ticksPerSecond;
}

LONGLONG FakeCounter() {
    return fakeNow;
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const PerformanceCounterHooks hooks = {FakeFrequency, FakeCounter};
        SetPerformanceCounterHooks(&hooks);
        fakeNow = 5 * ticksPerSecond; // a counter that did not start at 0
        paused = false;
        // -1 is a value Tick must overwrite, so a copy that never reaches the global would show.
        frameTime = -1.0f;
        timer.Init();
    }
    void TearDown() override {
        SetPerformanceCounterHooks(nullptr);
        paused = false;
    }
    void TickAfter(double seconds) {
        // For example, 0.05 s becomes 50000 ticks before Tick reads the counter.
        fakeNow += static_cast<LONGLONG>(seconds * ticksPerSecond);
        timer.Tick();
    }

    KTimer timer;
};

TEST_F(TimerTest, InitTakesTheFrequencyAndStartsAtTheCounter) {
    EXPECT_EQ(timer.frequency, ticksPerSecond);
    EXPECT_EQ(timer.startCount, 5 * ticksPerSecond);
    EXPECT_EQ(timer.currentCount, 5 * ticksPerSecond);
}

TEST_F(TimerTest, PublishesTheMeasuredStepUnclamped) {
    TickAfter(0.05);
    EXPECT_FLOAT_EQ(timer.frameTime, 0.05f);
    EXPECT_EQ(frameTime, timer.frameTime);
    TickAfter(3.0);
    EXPECT_FLOAT_EQ(timer.frameTime, 3.0f);
    EXPECT_EQ(frameTime, timer.frameTime);
    EXPECT_FLOAT_EQ(timer.totalTime, 3.05f);
    EXPECT_FLOAT_EQ(timer.elapsed, 3.05f);
    // previousCount holds the counter value from the tick before, so the two differ by exactly the
    // last step.
    EXPECT_EQ(timer.previousCount + 3 * ticksPerSecond, timer.currentCount);
}

TEST_F(TimerTest, PausedPublishesAThousandthWhileTheTotalsKeepRealTime) {
    timer.Pause();
    EXPECT_TRUE(paused);
    TickAfter(0.3);
    // While paused, each published step is exactly 0.001 whatever the real gap, yet totalTime
    // still adds up the real 2.3 s.
    EXPECT_EQ(timer.frameTime, 0.001f);
    EXPECT_EQ(frameTime, 0.001f);
    TickAfter(2.0);
    EXPECT_EQ(frameTime, 0.001f);
    EXPECT_FLOAT_EQ(timer.totalTime, 2.3f);
    EXPECT_EQ(timer.fps, 2);
    timer.Resume();
    EXPECT_FALSE(paused);
    TickAfter(0.1);
    EXPECT_FLOAT_EQ(frameTime, 0.1f);
}

TEST_F(TimerTest, SteadyQuarterSecondFramesReportFiveThenFour) {
    std::vector<int> reports;
    for (int frame = 0; frame < 13; ++frame) {
        const int before = timer.fps;
        TickAfter(0.25);
        if (timer.frameCount == 0)
            reports.push_back(timer.fps);
        // fps changes only on a tick that resets frameCount to 0.
        EXPECT_TRUE(timer.frameCount == 0 || timer.fps == before) << "frame " << frame;
    }
    EXPECT_EQ(reports, (std::vector<int>{5, 4, 4}));
}

TEST_F(TimerTest, LongStallReportsOnceAndTheNextTickReportsAgain) {
    TickAfter(2.5);
    EXPECT_EQ(timer.fps, 1);
    EXPECT_EQ(timer.frameCount, 0);
    // By the expected numbers, the 2.5 s stall reports once and keeps 1.5 s, and the next 0.01 s
    // tick gives 1.51. That is still over one second, so it reports again and leaves 0.51.
    EXPECT_GE(timer.fpsTimer, 1.5f);
    TickAfter(0.01);
    EXPECT_EQ(timer.fps, 1);
    EXPECT_EQ(timer.frameCount, 0);
    EXPECT_FLOAT_EQ(timer.fpsTimer, 0.51f);
}

TEST_F(TimerTest, ZeroFrequencyGivesNoStepInsteadOfInfinity) {
    // A lambda without captures converts to the function pointer the hooks expect.
    const PerformanceCounterHooks noFrequency = {[]() -> LONGLONG { return 0; }, FakeCounter};
    SetPerformanceCounterHooks(&noFrequency);
    timer.Init();
    TickAfter(0.5);
    // With frequency 0, every step and total stays 0 rather than becoming a division by zero.
    EXPECT_EQ(timer.frameTime, 0.0f);
    EXPECT_EQ(timer.totalTime, 0.0f);
    EXPECT_EQ(timer.elapsed, 0.0f);
}

} // namespace
