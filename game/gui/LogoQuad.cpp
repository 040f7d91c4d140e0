/*
 * Shared logo fade and draw: LogoOpacity(1.5) is 0.5, 3 clamps to 1, and 5.5 gives 0.5;
 * DrawLogoQuad sets white again afterwards.
 */
#include "game/gui/LogoQuad.h"

#include "game/gui/ScreenDraw.h"

float LogoOpacity(float seconds) {
    const float opacity = seconds < 2.0f ? seconds - 1.0f : 6.0f - seconds;
    if (opacity < 0.0f) return 0.0f;
    if (opacity > 1.0f) return 1.0f;
    return opacity;
}

void DrawLogoQuad(GLuint texture, float alpha) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    glBegin(GL_QUADS);
    PutQuad(128.0f, 0.0f, 896.0f, screenHeight, 0.0f, 1.0f, 0.0f, 1.0f);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
