// The main menu (state 1): the background, the three items of the language's atlas
// with the chosen one lit, two captions, the game's logo, and the click of the cursor.
#pragma once

#include <GL/gl.h>

#include "engine/SoundSource.h"

class KMainMenu {
public:
    GLuint atlas;
    GLuint logo;
    GLuint background;
    float itemX;
    float itemWidth;
    float itemHeight; // also sizes the two captions
    float itemY[3][2]; // bottom and top of items 0, 1, 2
    bool ready;
    KSoundSource click; // created only while sound is on

    KMainMenu();

    void Init();
    void UpdateSound();
    // Under the screen's white colour, with the cursor at menuChoice.
    void Draw();
    void Destroy();

private:
    void DrawAtlasQuads() const;
};
