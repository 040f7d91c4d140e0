// The speedometer of the heads-up display: dial, needle, rev marker, gear and lamps. Not built yet: it keeps its place in the GUI root.
#pragma once

class KSpeedometer {
public:
    unsigned texture;
    float speedAngle;
    float rpmAngle;
    bool visible;

    KSpeedometer();

    void Init();
    void Draw();
};
