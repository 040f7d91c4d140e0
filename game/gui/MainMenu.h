// The main menu (state 1). Not built yet: it keeps its place in the GUI root.
#pragma once

#include "engine/SoundSource.h"

class KMainMenu {
public:
    unsigned atlas;
    unsigned logo;
    unsigned background;
    float itemX;
    float itemWidth;
    float itemHeight;
    float itemY[3][2];
    bool ready;
    KSoundSource click;

    KMainMenu();

    void Init();
    void UpdateSound();
    void Draw();
    void Destroy();
};
