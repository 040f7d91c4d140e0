#include "game/gui/MainMenu.h"

KMainMenu::KMainMenu() : atlas(0), logo(0), background(0), itemX(0.0f), itemWidth(0.0f), itemHeight(0.0f), itemY(), ready(false) {}

void KMainMenu::Init() {}
void KMainMenu::UpdateSound() {}
void KMainMenu::Draw() {}
void KMainMenu::Destroy() {}
