// The high-resolution performance counter: CLOCK_MONOTONIC in nanoseconds.
#include <time.h>

#include "platform/clock.h"

namespace {

const LONGLONG nanosecondsPerSecond = 1000000000;

PerformanceCounterHooks activeHooks = {nullptr, nullptr};

LONGLONG ReadMonotonicClock() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<LONGLONG>(now.tv_sec) * nanosecondsPerSecond + now.tv_nsec;
}

} // namespace

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (!frequency)
        return FALSE;
    frequency->QuadPart = activeHooks.frequency ? activeHooks.frequency() : nanosecondsPerSecond;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (!count)
        return FALSE;
    count->QuadPart = activeHooks.counter ? activeHooks.counter() : ReadMonotonicClock();
    return TRUE;
}

// The hooks are copied, so the caller's record need not outlive the call.
void SetPerformanceCounterHooks(const PerformanceCounterHooks* hooks) {
    activeHooks = hooks ? *hooks : PerformanceCounterHooks{nullptr, nullptr};
}
