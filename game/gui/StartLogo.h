// The start logo (state 0). Not built yet: it keeps its place in the GUI root.
#pragma once

class KStartLogo {
public:
    unsigned texture;
    float time;
    float alpha;
    bool visible;

    KStartLogo();

    void Init();
    void Update();
    void Skip();
    void Draw();
};
