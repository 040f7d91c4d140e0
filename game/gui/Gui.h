// The root of every screen and heads-up instrument, each held by value in the order
// they are initialised.
#pragma once

#include "game/gui/AboutScreen.h"
#include "game/gui/Compass.h"
#include "game/gui/EndLogo.h"
#include "game/gui/HelpPanel.h"
#include "game/gui/LifeBar.h"
#include "game/gui/MainMenu.h"
#include "game/gui/MiniMap.h"
#include "game/gui/MissionSelect.h"
#include "game/gui/PauseScreen.h"
#include "game/gui/Speedometer.h"
#include "game/gui/StartLogo.h"

class KGui {
public:
    KStartLogo startLogo;
    KMainMenu mainMenu;
    KAboutScreen about;
    KMissionSelect missionSelect;
    KLifeBar lifeBar;
    KSpeedometer speedometer;
    KCompass compass;
    KMiniMap miniMap;
    KHelpPanel help;
    KPauseScreen pause;
    KEndLogo endLogo;

    // Looks up every texture, text and sound the screens use; missing ones are reported
    // one by one and the rest goes on, so it always answers true.
    bool Init();
    // Releases what the screens own themselves; textures are released elsewhere.
    void Destroy();
};

extern KGui gui;
