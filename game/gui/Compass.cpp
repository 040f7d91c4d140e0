#include "game/gui/Compass.h"

KCompass::KCompass() : texture(0), angle(0.0f), offsetX(0.0f), offsetY(0.0f), radius(0.0f), segSin(0.0f), segCos(0.0f), visible(false) {}

void KCompass::Init() {}
void KCompass::Draw() {}
