// Until the menus and logos are drawn for real, each screen clears
// to a plain colour of its own, so that the states can be told apart on screen.
#include "game/app/Screens.h"

#include <GL/gl.h>

namespace {

void ClearTo(float r, float g, float b) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace

void DrawStartLogoScreen() { ClearTo(0.0f, 0.0f, 0.0f); }
void DrawMenuScreen() { ClearTo(0.10f, 0.15f, 0.30f); }
void DrawMissionSelectScreen() { ClearTo(0.10f, 0.30f, 0.15f); }
void DrawAboutScreen() { ClearTo(0.30f, 0.15f, 0.10f); }
void DrawEndLogoScreen() { ClearTo(0.0f, 0.0f, 0.0f); }
