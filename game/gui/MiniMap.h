// The town map overlay of the heads-up display. Not built yet: it keeps its place in the GUI root.
#pragma once

class KMiniMap {
public:
    unsigned texture;
    float alpha;
    float blinkPhase;
    float blink;
    bool enabled;
    bool shown;

    KMiniMap();

    void Init();
    void Update();
    void Draw();
    void Destroy();
};
