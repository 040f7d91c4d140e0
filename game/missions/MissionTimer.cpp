#include "game/missions/MissionTimer.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>

#include "engine/Font.h"
#include "engine/GameValues.h"

namespace {

const int mostMinutes = std::numeric_limits<int>::max();

// Whole minutes and the whole seconds within the minute, both truncated, so 59.99 s
// is 0:59. The remainder of fmod is exact and, in double, the floor of the division
// agrees with it for every float up to the most minutes an int counts; a longer time
// stands at the last second of those, and one below zero (or not a number) is 0:00.
void SplitMinutes(float time, int& minutes, int& seconds) {
    minutes = 0;
    seconds = 0;
    if (!(time > 0.0f)) return;
    const double wholeMinutes = std::floor(time / 60.0);
    if (wholeMinutes > mostMinutes) {
        minutes = mostMinutes;
        seconds = 59;
        return;
    }
    minutes = static_cast<int>(wholeMinutes);
    seconds = static_cast<int>(std::fmod(static_cast<double>(time), 60.0));
}

} // namespace

KMissionTimer::KMissionTimer()
    : time(0.0f), limit(0.0f), startTime(0.0f), startLimit(0.0f), x(0.0f), y(0.0f), countUp(false),
      minutesFormat(false), running(false), finished(false) {}

void KMissionTimer::Set(float seconds, bool up, bool minutes) {
    countUp = up;
    minutesFormat = minutes;
    time = up ? 0.0f : seconds;
    limit = up ? seconds : 0.0f;
    startTime = time;
    startLimit = limit;
    x = 950.0f;
    y = 740.0f;
}

void KMissionTimer::Reset() {
    time = startTime;
    limit = startLimit;
    running = false;
    finished = false;
}

void KMissionTimer::Start() { running = true; }

void KMissionTimer::Stop() { running = false; }

void KMissionTimer::Update() {
    if (!running || finished) return;
    if (countUp) {
        time += frameTime;
        if (time >= limit) {
            time = limit;
            finished = true;
        }
    } else {
        time -= frameTime;
        if (time <= 0.0f) {
            time = 0.0f;
            finished = true;
        }
    }
}

void KMissionTimer::Draw() const {
    glRasterPos2f(x, y);
    if (!minutesFormat) {
        font.Printf("%.1f s", time);
        return;
    }
    int minutes = 0, seconds = 0;
    SplitMinutes(time, minutes, seconds);
    font.Printf("%i:%02i", minutes, seconds);
}
