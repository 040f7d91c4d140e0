// The life bar of the heads-up display. Not built yet: it keeps its place in the GUI root.
#pragma once

class KLifeBar {
public:
    unsigned texture;
    bool visible;
    float x;
    float y;
    float size;

    KLifeBar();

    void Init();
    void Draw();
};
