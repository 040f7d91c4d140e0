// The pause overlay over the driving scene. Not built yet: it keeps its place in the GUI root.
#pragma once

class KPauseScreen {
public:
    unsigned texture;
    float alpha;
    bool visible;

    KPauseScreen();

    void Init();
    void Draw();
};
