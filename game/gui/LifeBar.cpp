#include "game/gui/LifeBar.h"

KLifeBar::KLifeBar() : texture(0), visible(false), x(0.0f), y(0.0f), size(0.0f) {}

void KLifeBar::Init() {}
void KLifeBar::Draw() {}
