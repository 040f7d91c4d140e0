// The end logo (state 5), shown before the game quits. The frame quits after its first
// frame, so it shows at opacity 0.
#pragma once

#include <GL/gl.h>

class KEndLogo {
public:
    GLuint texture;
    float time;
    float alpha;
    bool visible;

    KEndLogo();

    void Init();
    // Advances the time and asks to quit.
    void Update();
    void Skip();
    // Takes its alpha from the time first.
    void Draw();
};
