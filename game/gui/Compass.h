// The compass of the heads-up display. Not built yet: it keeps its place in the GUI root.
#pragma once

class KCompass {
public:
    unsigned texture;
    float angle;
    float offsetX;
    float offsetY;
    float radius;
    float segSin;
    float segCos;
    bool visible;

    KCompass();

    void Init();
    void Draw();
};
