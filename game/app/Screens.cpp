// The draw functions of the menu-type states, each in the fixed 1024 x 768 screen space.
#include "game/app/Screens.h"

#include <GL/gl.h>

#include "game/gui/Gui.h"
#include "game/gui/ScreenDraw.h"
#include "game/town/Lighting.h"

namespace {

// Fog is left as driving left it: at z near 0 it does not show.
void BeginMenuScreen() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    BeginScreenSpace();
    glDisable(GL_LIGHTING);
}

} // namespace

void DrawStartLogoScreen() {
    BeginMenuScreen();
    glEnable(GL_TEXTURE_2D);
    gui.startLogo.Draw();
}

void DrawMenuScreen() {
    BeginMenuScreen();
    glEnable(GL_TEXTURE_2D);
    glColor4fv(white);
    gui.mainMenu.Draw();
    gui.help.Draw();
}

void DrawMissionSelectScreen() {
    BeginMenuScreen();
    glColor4fv(white);
    gui.missionSelect.Draw();
}

void DrawAboutScreen() {
    BeginMenuScreen();
    glDisable(GL_TEXTURE_2D);
    glColor4fv(white);
    gui.about.Draw();
}

void DrawEndLogoScreen() {
    BeginMenuScreen();
    glEnable(GL_TEXTURE_2D);
    glColor4fv(white);
    gui.endLogo.Draw();
}
