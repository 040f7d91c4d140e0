/*
 * Tests the performance-counter functions for this platform. The real clock reports nanoseconds
 * with a frequency of 10^9. Installed hooks replace both the frequency and the counter until a
 * null pointer restores the real clock. LARGE_INTEGER's two halves share storage with its 64-bit
 * value.
 */
#include <gtest/gtest.h>

#include <time.h>

#include "platform/clock.h"

namespace {

LONGLONG FakeFrequency() {
    return 1000;
}

LONGLONG FakeCounter() {
    return 42;
}

LONGLONG Query() {
    LARGE_INTEGER value;
    EXPECT_TRUE(QueryPerformanceCounter(&value));
    return value.QuadPart;
}

TEST(PerformanceCounter, CountsNanosecondsOfTheMonotonicClock) {
    LARGE_INTEGER frequency;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 1000000000);
    const LONGLONG before = Query();
    const timespec pause = {0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    const LONGLONG after = Query();
    // A 20 ms sleep must advance at least 20,000,000 ticks. The 2 s ceiling only catches a counter
    // running in the wrong unit.
    EXPECT_GE(after - before, 20 * 1000 * 1000);
    EXPECT_LT(after - before, 2000LL * 1000 * 1000);
}

TEST(PerformanceCounter, HooksReplaceTheClockUntilReset) {
    const PerformanceCounterHooks hooks = {FakeFrequency, FakeCounter};
    SetPerformanceCounterHooks(&hooks);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const LONGLONG faked = Query();
    // The hooks are removed before any expectation is checked, so the real clock is back for what
    // follows even if a check fails.
    SetPerformanceCounterHooks(nullptr);
    EXPECT_EQ(frequency.QuadPart, 1000);
    EXPECT_EQ(faked, 42);
    QueryPerformanceFrequency(&frequency);
    EXPECT_EQ(frequency.QuadPart, 1000000000);
    EXPECT_NE(Query(), 42);
}

TEST(LargeInteger, HalvesOverlayTheWholeValue) {
    LARGE_INTEGER value;
    // The low half reads 7 and the high half reads 5.
    value.QuadPart = 0x0000000500000007LL;
    EXPECT_EQ(sizeof value, 8u);
    EXPECT_EQ(value.u.LowPart, 7u);
    EXPECT_EQ(value.u.HighPart, 5);
}

} // namespace
