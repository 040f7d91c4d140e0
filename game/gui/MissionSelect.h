// The mission selection (state 2). Not built yet: it keeps its place in the GUI root.
#pragma once

class KMissionSelect {
public:
    unsigned lockTexture;
    unsigned doneTexture;
    float scroll;
    int details;
    int selected;
    bool active;

    KMissionSelect();

    void Init();
    void Activate();
    void Update();
    void ScrollUp();
    void ScrollDown();
    void Select();
    void Escape();
    void Back();
    void Draw();
};
