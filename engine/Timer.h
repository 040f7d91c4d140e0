// The frame timer on the performance counter: publishes each frame's step in seconds
// as frameTime, exactly 0.001 while the game is paused.
#pragma once

#include <cstdint>

class KTimer {
public:
    int64_t frequency;
    int64_t startCount;
    int64_t currentCount;
    int64_t previousCount;
    float frameTime;
    float fpsTimer;
    float totalTime;
    float elapsed;
    int fps;
    int frameCount;

    KTimer();

    void Init();
    void Tick();
    void Pause();
    void Resume();
};

extern KTimer timer;
