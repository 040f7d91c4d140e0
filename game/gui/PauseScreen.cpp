#include "game/gui/PauseScreen.h"

KPauseScreen::KPauseScreen() : texture(0), alpha(0.0f), visible(false) {}

void KPauseScreen::Init() {}
void KPauseScreen::Draw() {}
