// The speedometer at the bottom right of the driving screen: a dial whose needle makes
// one turn over 0..320 km/h, a rev marker riding outside it, the gear cell, and the
// engine and shift lamps, all cut from one picture.
#pragma once

class KSpeedometer {
public:
    unsigned texture; // "speedas.tga"
    float speedAngle; // degrees: hudSpeedKmh / 320 * 360, set by each draw
    float rpmAngle;   // degrees: 70 per 6000 rpm, set by each draw
    bool visible;

    KSpeedometer();

    void Init();
    // Shows hudSpeedKmh, hudRpm, hudGear, hudEngineOn and the shift point of
    // hudMaxRpm; nothing while not visible.
    void Draw();

private:
    void DrawNeedles() const;
    void DrawGearAndLamps() const;
};
