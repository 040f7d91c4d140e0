// The draw function of each screen state.
#pragma once

void DrawStartLogoScreen();
void DrawMenuScreen();
void DrawMissionSelectScreen();
void DrawDrivingScene();
void DrawAboutScreen();
void DrawEndLogoScreen();
