/*
 * Init restarts the clock; Update counts it and, like Skip, asks to quit; Draw fades the logo by
 * whatever time has been counted.
 */
#include "game/gui/EndLogo.h"

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/gui/LogoQuad.h"
#include "game/shared/ScreenState.h"

KEndLogo::KEndLogo() : texture(0), time(0.0f), alpha(0.0f), visible(false) {}

void KEndLogo::Init() {
    texture = textures.Find("Sorvik_logo.tga");
    time = 0.0f;
    visible = true;
}

void KEndLogo::Update() {
    time += frameTime;
    RequestState(STATE_QUIT);
}

void KEndLogo::Skip() { RequestState(STATE_QUIT); }

void KEndLogo::Draw() {
    if (!visible) return;
    alpha = LogoOpacity(time);
    DrawLogoQuad(texture, alpha);
}
