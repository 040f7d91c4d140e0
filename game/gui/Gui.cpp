/*
 * Initialises the screens in member order; Destroy covers only the four holding texts, a sound or
 * an enabled flag.
 */
#include "game/gui/Gui.h"

bool KGui::Init() {
    startLogo.Init();
    mainMenu.Init();
    about.Init();
    missionSelect.Init();
    lifeBar.Init();
    speedometer.Init();
    compass.Init();
    miniMap.Init();
    help.Init();
    pause.Init();
    endLogo.Init();
    return true;
}

void KGui::Destroy() {
    mainMenu.Destroy();
    about.Destroy();
    miniMap.Destroy();
    help.Destroy();
}
