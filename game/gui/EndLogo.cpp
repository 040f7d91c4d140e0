#include "game/gui/EndLogo.h"

KEndLogo::KEndLogo() : texture(0), time(0.0f), alpha(0.0f), visible(false) {}

void KEndLogo::Init() {}
void KEndLogo::Update() {}
void KEndLogo::Skip() {}
void KEndLogo::Draw() {}
