// The pause overlay over the driving scene: a dimming layer, the panel with its two
// items and a cursor on the chosen one, fading in while paused and out after.
#pragma once

#include <GL/gl.h>

class KPauseScreen {
public:
    GLuint texture; // the language's atlas; 0 for a language without one
    float alpha; // -0.01 at rest after a finished fade-out
    bool visible;

    KPauseScreen();

    void Init();
    // Fades by the frame step, twenty times faster while paused (when the step is a
    // fixed millisecond), then draws unless faded out.
    void Draw();
};
