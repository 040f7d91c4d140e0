// The start logo (state 0). The frame leaves the state in its first frame, so the logo
// shows one frame at opacity 0; the timed Update is there for a slower start.
#pragma once

#include <GL/gl.h>

class KStartLogo {
public:
    GLuint texture;
    float time;
    float alpha;
    bool visible;

    KStartLogo();

    void Init();
    // Advances the timeline and asks for the main menu after 7 s.
    void Update();
    void Skip();
    // With the alpha that Update last computed.
    void Draw();
};
