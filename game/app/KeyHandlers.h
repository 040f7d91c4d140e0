// One key handler per screen state, called once per frame, and the pause.
#pragma once

#include "game/shared/MenuChoices.h"

extern bool paused; // engine/GameValues.h

void HandleStartLogoKeys();
void HandleMenuKeys();
void HandleMissionSelectKeys();
void HandleDrivingKeys();
void HandlePauseKeys();
void HandleAboutKeys();
void HandleEndLogoKeys();

void PauseGame();
void ResumeGame();
// The driving state's entry: the mouse captured, or the drive paused without the focus.
void CaptureMouseOrPause();
// Ends the pause for a screen other than driving: the pause menu's "leave" item, or a
// mission that ended while paused.
void LeavePause();
