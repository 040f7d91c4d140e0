// The mission clock: counts down (or up) by the frame step and prints itself on the
// heads-up display.
#pragma once

class KMissionTimer {
public:
    float time;
    float limit; // where a count-up clock finishes; 0 for a count-down clock
    float startTime;
    float startLimit;
    float x; // raster position of the text in the 1024 x 768 screen space
    float y;
    bool countUp;
    bool minutesFormat; // "m:ss" rather than seconds with one decimal
    bool running;
    bool finished;

    KMissionTimer();

    // Configures the clock; leaves running and finished alone.
    void Set(float seconds, bool up, bool minutes);
    // Back to the values of Set, stopped and not finished.
    void Reset();
    void Start();
    void Stop();
    // One frame's step; a finished clock keeps its end value until Reset.
    void Update();
    // Prints the clock at (x, y) in the current colour.
    void Draw() const;
};
