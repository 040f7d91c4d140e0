#include "engine/Timer.h"

#include "engine/GameValues.h"
#include "platform/clock.h"

namespace {

// The fixed step while paused: everything it drives almost stops, fades still advance.
const float pausedStep = 0.001f;

int64_t ReadCounter() {
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

// A counter without a frequency measures nothing: no step rather than infinity.
double TicksToSeconds(int64_t ticks, int64_t frequency) {
    return frequency > 0 ? static_cast<double>(ticks) / static_cast<double>(frequency) : 0.0;
}

} // namespace

KTimer::KTimer()
    : frequency(0), startCount(0), currentCount(0), previousCount(0), frameTime(0.0f), fpsTimer(0.0f),
      totalTime(0.0f), elapsed(0.0f), fps(0), frameCount(0) {}

void KTimer::Init() {
    LARGE_INTEGER counterFrequency;
    QueryPerformanceFrequency(&counterFrequency);
    frequency = counterFrequency.QuadPart;
    startCount = currentCount = ReadCounter();
    frameTime = 0.0f;
    fpsTimer = 0.0f;
    totalTime = 0.0f;
    fps = 0;
    frameCount = 0;
}

void KTimer::Tick() {
    ++frameCount;
    previousCount = currentCount;
    currentCount = ReadCounter();
    const double step = TicksToSeconds(currentCount - previousCount, frequency);
    elapsed = static_cast<float>(TicksToSeconds(currentCount - startCount, frequency));
    totalTime = static_cast<float>(totalTime + step);
    fpsTimer = static_cast<float>(fpsTimer + step);
    // Once per tick, even after a stall of several seconds.
    if (fpsTimer > 1.0f) {
        fps = frameCount;
        frameCount = 0;
        fpsTimer -= 1.0f;
    }
    frameTime = paused ? pausedStep : static_cast<float>(step);
    ::frameTime = frameTime;
}

void KTimer::Pause() {
    paused = true;
}

void KTimer::Resume() {
    paused = false;
}
