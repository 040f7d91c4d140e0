#include "game/gui/StartLogo.h"

KStartLogo::KStartLogo() : texture(0), time(0.0f), alpha(0.0f), visible(false) {}

void KStartLogo::Init() {}
void KStartLogo::Update() {}
void KStartLogo::Skip() {}
void KStartLogo::Draw() {}
