/*
 * Loads the language's about text and the background at Init, draws the picture with texturing and
 * then the text in white at (120, 690), and returns to the main menu on Back.
 */
#include "game/gui/AboutScreen.h"

#include "engine/TextureManager.h"
#include "game/gui/LanguageFiles.h"
#include "game/gui/ScreenDraw.h"
#include "game/shared/ScreenState.h"

KAboutScreen::KAboutScreen() : background(0), visible(false) {}

void KAboutScreen::Init() {
    text.Load(LanguageTextPath("apie").c_str());
    background = textures.Find("fonas1.tga");
    visible = true;
}

void KAboutScreen::Draw() {
    if (!visible) return;
    glEnable(GL_TEXTURE_2D);
    DrawScreenPicture(background);
    glDisable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    text.Draw(120.0f, 690.0f);
}

void KAboutScreen::Back() { RequestState(STATE_MAIN_MENU); }

void KAboutScreen::Destroy() { text.Clear(); }
