// One key handler per screen state, called once per frame, and the pause.
#pragma once

extern bool paused; // engine/GameValues.h
extern int pauseChoice; // 0 resume, 1 leave to the main menu
extern int pauseItems;
extern int menuChoice; // 0 missions, 1 about page, 2 end
extern int menuItems;
extern bool showHelp;
extern bool showMap;

void HandleStartLogoKeys();
void HandleMenuKeys();
void HandleMissionSelectKeys();
void HandleDrivingKeys();
void HandlePauseKeys();
void HandleAboutKeys();
void HandleEndLogoKeys();

void PauseGame();
void ResumeGame();
