#include "game/missions/MissionTimer.h"

#include <GL/gl.h>

#include "engine/Font.h"
#include "engine/GameValues.h"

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
    const int minutes = static_cast<int>(time / 60.0f);
    // The seconds within the minute by subtraction, so 59.99 shows as 0:59.
    float seconds = time;
    while (seconds >= 60.0f) seconds -= 60.0f;
    font.Printf("%i:%02i", minutes, static_cast<int>(seconds));
}
