#include "game/gui/Speedometer.h"

KSpeedometer::KSpeedometer() : texture(0), speedAngle(0.0f), rpmAngle(0.0f), visible(false) {}

void KSpeedometer::Init() {}
void KSpeedometer::Draw() {}
