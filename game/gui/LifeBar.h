// The life bar at the top left of the driving screen: a band tinted from red (no life
// left) to green (full life) over a scale along which a marker slides.
#pragma once

class KLifeBar {
public:
    unsigned texture; // "gyvybe.tga"
    bool visible;
    float x;    // left edge
    float y;    // bottom edge
    float size; // width; every height is a fraction of it

    KLifeBar();

    void Init();
    // Shows hudLife; nothing while not visible.
    void Draw();
};
