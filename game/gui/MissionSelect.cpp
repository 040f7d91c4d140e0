#include "game/gui/MissionSelect.h"

KMissionSelect::KMissionSelect() : lockTexture(0), doneTexture(0), scroll(0.0f), details(0), selected(0), active(false) {}

void KMissionSelect::Init() {}
void KMissionSelect::Activate() {}
void KMissionSelect::Update() {}
void KMissionSelect::ScrollUp() {}
void KMissionSelect::ScrollDown() {}
void KMissionSelect::Select() {}
void KMissionSelect::Escape() {}
void KMissionSelect::Back() {}
void KMissionSelect::Draw() {}
