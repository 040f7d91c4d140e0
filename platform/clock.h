// The high-resolution performance counter (CLOCK_MONOTONIC in nanoseconds).
#pragma once

#include "win_types.h"

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);

// Hook for tests and the scripted driver: a counter of their own. Null restores the
// real clock.
struct PerformanceCounterHooks {
    LONGLONG (*frequency)();
    LONGLONG (*counter)();
};
void SetPerformanceCounterHooks(const PerformanceCounterHooks* hooks);
