#include "game/gui/MiniMap.h"

KMiniMap::KMiniMap() : texture(0), alpha(0.0f), blinkPhase(0.0f), blink(0.0f), enabled(false), shown(false) {}

void KMiniMap::Init() {}
void KMiniMap::Update() {}
void KMiniMap::Draw() {}
void KMiniMap::Destroy() {}
