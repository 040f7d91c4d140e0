// The help panel over the driving scene and the main menu. Not built yet: it keeps its place in the GUI root.
#pragma once

#include "engine/TextBlock.h"

class KHelpPanel {
public:
    float alpha;
    KTextBlock text;
    float x;
    float y;
    bool visible;

    KHelpPanel();

    void Init();
    void Draw();
    void Destroy();
};
