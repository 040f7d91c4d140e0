#include "game/gui/HelpPanel.h"

KHelpPanel::KHelpPanel() : alpha(0.0f), x(0.0f), y(0.0f), visible(false) {}

void KHelpPanel::Init() {}
void KHelpPanel::Draw() {}
void KHelpPanel::Destroy() {}
