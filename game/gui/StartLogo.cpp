/*
 * Shows the start logo. Init loads the texture and zeroes the clock. Update advances the clock and
 * takes the opacity from LogoOpacity. Draw uses the alpha of the last Update, so Update has to run
 * first.
 */
#include "game/gui/StartLogo.h"

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/gui/LogoQuad.h"
#include "game/shared/ScreenState.h"

KStartLogo::KStartLogo() : texture(0), time(0.0f), alpha(0.0f), visible(false) {}

void KStartLogo::Init() {
    texture = textures.Find("Sorvik_logo.tga");
    time = 0.0f;
    visible = true;
}

void KStartLogo::Update() {
    if (!visible) return;
    time += frameTime;
    // Past 7 s the request is made again each frame until the state changes, and alpha is still
    // computed.
    if (time > 7.0f) RequestState(STATE_MAIN_MENU);
    alpha = LogoOpacity(time);
}

void KStartLogo::Skip() { RequestState(STATE_MAIN_MENU); }

void KStartLogo::Draw() {
    if (visible) DrawLogoQuad(texture, alpha);
}
