// The end logo (state 5), shown before the game quits. Not built yet: it keeps its place in the GUI root.
#pragma once

class KEndLogo {
public:
    unsigned texture;
    float time;
    float alpha;
    bool visible;

    KEndLogo();

    void Init();
    void Update();
    void Skip();
    void Draw();
};
