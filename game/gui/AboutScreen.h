// The about page (state 4). Not built yet: it keeps its place in the GUI root.
#pragma once

#include "engine/TextBlock.h"

class KAboutScreen {
public:
    KTextBlock text;
    unsigned background;
    bool visible;

    KAboutScreen();

    void Init();
    void Draw();
    void Back();
    void Destroy();
};
