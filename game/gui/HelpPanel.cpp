/*
 * Draws the help box and text with an alpha that Draw itself moves towards 0.75 or 0 each frame,
 * then restores texturing and white for whatever draws next.
 */
#include "game/gui/HelpPanel.h"

#include <GL/gl.h>

#include "engine/GameValues.h"
#include "game/gui/LanguageFiles.h"
#include "game/shared/MenuChoices.h"

namespace {

const float mostAlpha = 0.75f;

} // namespace

KHelpPanel::KHelpPanel() : alpha(0.0f), x(0.0f), y(0.0f), visible(false) {}

void KHelpPanel::Init() {
    text.Load(LanguageTextPath("pagalba").c_str());
    x = 200.0f;
    y = 700.0f;
    visible = true;
}

void KHelpPanel::Draw() {
    if (!visible) return;
    // Unpaused, alpha moves by the frame's seconds, so a full fade-in from 0 to 0.75 takes 0.75 s.
    const float rate = paused ? 20.0f * frameTime : frameTime;
    if (showHelp) {
        alpha += rate;
        if (alpha > mostAlpha) alpha = mostAlpha;
    } else {
        alpha -= rate;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            // Faded out: nothing is drawn and the texturing state stays as it was.
            return;
        }
    }
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.0f, 0.0f, 0.0f, alpha);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // From the top left, counter-clockwise.
    glVertex3f(x - 20.0f, y + 50.0f, 0.0f);
    glVertex3f(x - 20.0f, y - 320.0f, 0.0f);
    glVertex3f(x + 500.0f, y - 320.0f, 0.0f);
    glVertex3f(x + 500.0f, y + 50.0f, 0.0f);
    glEnd();
    // The text is not clipped to the box: a line past the 17th falls below it.
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    text.Draw(x, y - 10.0f);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void KHelpPanel::Destroy() { text.Clear(); }
