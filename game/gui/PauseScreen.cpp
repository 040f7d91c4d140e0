/*
 * Draws the pause overlay with the atlas of the chosen language. Init picks that atlas from kalba
 * and starts a fresh fade. Each Draw then steps alpha up while paused or down after. It emits the
 * dimming layer, the panel and the cursor beside pauseChoice in one quad batch, then leaves the
 * colour opaque white.
 */
#include "game/gui/PauseScreen.h"

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/gui/ScreenDraw.h"
#include "game/shared/MenuChoices.h"
#include "game/shared/Settings.h"

namespace {

// Indexed by kalba: 0, 1 and 2 as ApplyQualityPresets sets them for the codes LT, LV and EN.
const char* const atlasNames[] = {"pauze_LT.tga", "pauze_LV.tga", "pauze_EN.tga"};

// Any choice other than 0 or 1 puts no cursor.
void PutCursor(int choice) {
    // Beside the upper item (go on driving) or the lower one (leave to the menu).
    if (choice == 0) PutQuad(280.0f, 385.0f, 360.0f, 435.0f, 0.0f, 0.27f, 0.0f, 0.2f, 0.3f);
    if (choice == 1) PutQuad(280.0f, 295.0f, 360.0f, 345.0f, 0.0f, 0.27f, 0.0f, 0.2f, 0.3f);
}

} // namespace

KPauseScreen::KPauseScreen() : texture(0), alpha(0.0f), visible(false) {}

void KPauseScreen::Init() {
    // A kalba outside 0..2 binds texture 0 instead of reading past atlasNames.
    texture = kalba >= 0 && kalba <= 2 ? textures.Find(atlasNames[kalba]) : 0;
    alpha = 0.0f;
    visible = true;
}

void KPauseScreen::Draw() {
    if (!visible) return;
    if (paused) {
        // At a frameTime of 0.016 this adds 0.32, so the overlay is opaque by the fourth frame;
        // the fade-out at 2 per second takes half a second from 1.
        alpha += 20.0f * frameTime;
        if (alpha > 1.0f) alpha = 1.0f;
    } else {
        const float faded = alpha - 2.0f * frameTime;
        if (faded < 0.0f) {
            // Parked just below zero so that nothing is drawn; the next fade-in climbs from there.
            alpha = -0.01f;
            return;
        }
        alpha = faded;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    glBegin(GL_QUADS);
    // A small dark patch of the atlas stretched over the whole screen.
    PutQuad(0.0f, 0.0f, screenWidth, screenHeight, 0.01f, 0.09f, 0.91f, 0.99f, 0.1f);
    PutQuad(350.0f, 270.0f, 700.0f, 450.0f, 0.001f, 0.999f, 0.2f, 0.9f, 0.2f);
    PutCursor(pauseChoice);
    glEnd();
    // Restores opaque white so the overlay's alpha does not tint what is drawn next.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
