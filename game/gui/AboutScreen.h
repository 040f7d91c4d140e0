// The about page (state 4): a background and the about text of the language.
#pragma once

#include <GL/gl.h>

#include "engine/TextBlock.h"

class KAboutScreen {
public:
    KTextBlock text;
    GLuint background;
    bool visible;

    KAboutScreen();

    void Init();
    void Draw();
    void Back();
    void Destroy();
};
