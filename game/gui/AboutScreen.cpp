#include "game/gui/AboutScreen.h"

KAboutScreen::KAboutScreen() : background(0), visible(false) {}

void KAboutScreen::Init() {}
void KAboutScreen::Draw() {}
void KAboutScreen::Back() {}
void KAboutScreen::Destroy() {}
