// The help panel: a translucent black box with the help text of the language, shown
// while F1 is held, over the driving scene and the main menu.
#pragma once

#include "engine/TextBlock.h"

class KHelpPanel {
public:
    float alpha; // 0..0.75
    KTextBlock text;
    float x; // left edge of the text
    float y; // top reference of box and text
    bool visible;

    KHelpPanel();

    void Init();
    // Fades in while showHelp is set and out when not (twenty times faster while paused,
    // when the frame step is a fixed millisecond); rests at 0 undrawn.
    void Draw();
    void Destroy();
};
