#include "game/app/Frame.h"

#include "engine/GameValues.h"
#include "engine/Model.h"
#include "engine/Mouse.h"
#include "engine/Music.h"
#include "engine/SoundSystem.h"
#include "engine/Timer.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/app/KeyHandlers.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/town/Lighting.h"
#include "game/app/Screens.h"
#include "game/shared/CameraValues.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"

StateCallback drawCallback = nullptr;
StateCallback inputCallback = nullptr;
float shadowMatrix[16];

namespace {

void SetCallbacks(StateCallback draw, StateCallback input) {
    drawCallback = draw;
    inputCallback = input;
}

void QuitGame() {
    music.Stop();
    settings.quit = true;
}

void EnterState(int state) {
    // The pause belongs to driving: a screen entered from a paused drive (a mission that
    // ended while paused) gets its own key handler, the music and no overlay.
    if (state != STATE_DRIVING && paused) LeavePause();

    switch (state) {
    case STATE_MAIN_MENU:
        SetCallbacks(DrawMenuScreen, HandleMenuKeys);
        soundSystem.listenerPos = menuListenerPos;
        music.position = menuListenerPos;
        music.Resume();
        playerCar.Reset();
        break;
    case STATE_MISSION_SELECT:
        gui.missionSelect.Activate();
        SetCallbacks(DrawMissionSelectScreen, HandleMissionSelectKeys);
        break;
    case STATE_DRIVING:
        SetCallbacks(DrawDrivingScene, HandleDrivingKeys);
        // Starts the chosen mission and puts the car at the start.
        missionList.Select(gui.missionSelect.selected);
        // The traffic of the last drive may stand where this one starts, and the pool's
        // first update places cars away from the start published here.
        playerX = playerCar.pos[0];
        playerY = playerCar.pos[1];
        traffic.ClearAround(playerX, playerY, playerCar.bodyModel ? playerCar.bodyModel->radius : 0.0f);
        // The listener and the music follow the camera while driving.
        soundSystem.listenerPos = camera.prevEye;
        music.position = camera.prevEye;
        CaptureMouseOrPause();
        break;
    case STATE_ABOUT:
        SetCallbacks(DrawAboutScreen, HandleAboutKeys);
        break;
    case STATE_END_LOGO:
        SetCallbacks(DrawEndLogoScreen, HandleEndLogoKeys);
        break;
    default: // the start logo, the quit state and anything outside 0..6 end the game
        QuitGame();
        break;
    }
}

} // namespace

void RunDrivingLogic() {
    // The mission runs before the car moves, so it sees the position committed last frame.
    if (missionList.running) missionList.Update();
    if (gui.miniMap.enabled) gui.miniMap.Update();
    traffic.Update();
    playerCar.Step();
    if (traffic.count > 0) collisionQuery.TestTraffic(traffic);
    collisionQuery.TestPlayer(playerCar);
    playerCar.Commit();
    traffic.PostUpdate();
    // The camera comes last, so that it sees the committed car.
    camera.Update();
}

namespace {

void RunStateLogic(int state) {
    switch (state) {
    case STATE_START_LOGO:
        RequestState(STATE_MAIN_MENU);
        break;
    case STATE_MAIN_MENU:
        gui.mainMenu.UpdateSound();
        break;
    case STATE_MISSION_SELECT:
        if (gui.missionSelect.active) gui.missionSelect.Update();
        break;
    case STATE_DRIVING:
        RunDrivingLogic();
        break;
    case STATE_END_LOGO:
        gui.endLogo.Update(); // its time advances and it asks to quit
        break;
    case STATE_QUIT:
        settings.quit = true;
        break;
    default:
        break;
    }
}

} // namespace

void BuildShadowMatrix(const float light[4], float matrix[16]) {
    for (int i = 0; i < 16; ++i) matrix[i] = 0.0f;
    matrix[0] = light[2];
    matrix[5] = light[2];
    matrix[15] = light[2];
    matrix[8] = -light[0];
    matrix[9] = -light[1];
    matrix[11] = -1.0f;
}

void RunFrame() {
    if (paused) inputCallback = HandlePauseKeys;
    if (stateChange) {
        stateChange = false;
        EnterState(nextState);
    }
    gameState = nextState;
    timer.Tick();
    if (inputCallback) inputCallback();
    if (mouse.captured) mouse.Update();
    RunStateLogic(gameState);
    soundSystem.UpdateListener();
    music.Update();
    BuildShadowMatrix(lightPos, shadowMatrix);
    if (drawCallback) drawCallback();
}
