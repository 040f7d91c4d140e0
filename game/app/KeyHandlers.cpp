// Each handler takes a press when it finds a key at KEY_PRESSED and a release at
// KEY_RELEASED. A press is marked KEY_HELD when its release matters and KEY_IDLE when it
// does not; either way the auto-repeat of a key still held presses nothing again. A
// release nobody takes stays until the next press.
#include "game/app/KeyHandlers.h"

#include "game/car/Car.h"
#include "game/app/Frame.h"
#include "game/app/Keys.h"
#include "game/gui/Gui.h"
#include "platform/messages.h"

namespace {

// True when the key is pressed; the key is then marked with its new state.
bool TakePress(unsigned char& key, KeyState mark) {
    if (key != KEY_PRESSED) return false;
    key = mark;
    return true;
}

bool TakeRelease(unsigned char& key) {
    if (key != KEY_RELEASED) return false;
    key = KEY_IDLE;
    return true;
}

// F1 for help and M for the map: shown while held.
void HandleHoldKey(int binding, bool& flag) {
    if (TakePress(BoundKey(binding), KEY_HELD)) flag = true;
    if (TakeRelease(BoundKey(binding))) flag = false;
}

void MoveChoice(int& choice, int items, int step) {
    choice += step;
    if (choice < 0) choice += items;
    if (choice >= items) choice -= items;
}

// Unless it is still playing.
void PlayMenuClick() { gui.mainMenu.click.Play(); }

// The controls held down while driving, in handling order: each sets its flag of the
// player car on the press and clears it on the release.
struct DrivingControl {
    int binding;
    bool KCar::*flag;
};
const DrivingControl drivingControls[] = {
    {BIND_LEFT, &KCar::steerLeft}, {BIND_A, &KCar::steerLeft},      {BIND_RIGHT, &KCar::steerRight},
    {BIND_D, &KCar::steerRight},   {BIND_UP, &KCar::gas},           {BIND_W, &KCar::gas},
    {BIND_DOWN, &KCar::brake},     {BIND_S, &KCar::brake},          {BIND_HANDBRAKE, &KCar::handbrake},
    {BIND_CLUTCH, &KCar::clutch},  {BIND_HORN, &KCar::horn},
};

// The horn's flag goes with its sound.
void SetControl(const DrivingControl& control, bool on) {
    if (control.flag == &KCar::horn)
        playerCar.SetHorn(on);
    else
        playerCar.*control.flag = on;
}

} // namespace

void HandleStartLogoKeys() {
    if (TakePress(keys[VK_ESCAPE], KEY_IDLE)) RequestState(STATE_MAIN_MENU);
    if (TakePress(keys[VK_RETURN], KEY_HELD)) RequestState(STATE_MAIN_MENU);
}

void HandleMenuKeys() {
    HandleHoldKey(BIND_HELP, showHelp);
    if (TakePress(keys[VK_UP], KEY_HELD)) {
        MoveChoice(menuChoice, menuItems, -1);
        PlayMenuClick();
    }
    if (TakePress(keys[VK_DOWN], KEY_HELD)) {
        MoveChoice(menuChoice, menuItems, +1);
        PlayMenuClick();
    }
    if (TakePress(keys[VK_RETURN], KEY_IDLE)) {
        static const int targets[] = {STATE_MISSION_SELECT, STATE_ABOUT, STATE_END_LOGO};
        if (menuChoice >= 0 && menuChoice < 3) RequestState(targets[menuChoice]);
    }
}

void HandleMissionSelectKeys() {
    KMissionSelect& selection = gui.missionSelect;
    if (TakePress(BoundKey(BIND_UP), KEY_HELD)) selection.ScrollUp();
    if (TakePress(BoundKey(BIND_W), KEY_HELD)) selection.ScrollUp();
    if (TakePress(BoundKey(BIND_DOWN), KEY_HELD)) selection.ScrollDown();
    if (TakePress(BoundKey(BIND_S), KEY_HELD)) selection.ScrollDown();
    if (TakePress(keys[VK_RETURN], KEY_HELD)) selection.Select();
    if (TakePress(keys[VK_ESCAPE], KEY_HELD)) selection.Escape();
}

void HandleDrivingKeys() {
    if (keys[VK_ESCAPE] == KEY_PRESSED || keys[VK_ESCAPE] == KEY_HELD) {
        PauseGame();
        keys[VK_ESCAPE] = KEY_IDLE;
    }
    HandleHoldKey(BIND_MAP, showMap);
    HandleHoldKey(BIND_HELP, showHelp);
    if (TakePress(BoundKey(BIND_ENGINE), KEY_HELD)) playerCar.SetEngine(!playerCar.engineOn);
    for (const DrivingControl& control : drivingControls)
        if (TakePress(BoundKey(control.binding), KEY_HELD)) SetControl(control, true);
    if (TakePress(BoundKey(BIND_GEAR_UP), KEY_HELD)) playerCar.GearUp();
    if (TakePress(BoundKey(BIND_GEAR_DOWN), KEY_HELD)) playerCar.GearDown();
    if (TakePress(BoundKey(BIND_GEARBOX), KEY_HELD)) playerCar.autoGearbox = !playerCar.autoGearbox;
    for (const DrivingControl& control : drivingControls)
        if (TakeRelease(BoundKey(control.binding))) SetControl(control, false);
}

void HandlePauseKeys() {
    if (TakePress(keys[VK_ESCAPE], KEY_IDLE)) {
        ResumeGame();
        inputCallback = HandleDrivingKeys;
    }
    HandleHoldKey(BIND_HELP, showHelp);
    if (TakePress(keys[VK_UP], KEY_HELD)) MoveChoice(pauseChoice, pauseItems, -1);
    if (TakePress(keys[VK_DOWN], KEY_HELD)) MoveChoice(pauseChoice, pauseItems, +1);
    if (TakePress(keys[VK_RETURN], KEY_IDLE)) {
        if (pauseChoice == 0) {
            ResumeGame();
            inputCallback = HandleDrivingKeys;
        } else if (pauseChoice == 1) {
            // The pause ends here, whichever screen follows: a mission that ends in
            // this frame asks for the selection in place of the main menu.
            RequestState(STATE_MAIN_MENU);
            LeavePause();
        }
        paused = false;
    }
}

void HandleAboutKeys() {
    if (TakePress(keys[VK_RETURN], KEY_IDLE)) RequestState(STATE_MAIN_MENU);
    if (TakePress(keys[VK_ESCAPE], KEY_IDLE)) RequestState(STATE_MAIN_MENU);
}

void HandleEndLogoKeys() {
    if (TakePress(keys[VK_RETURN], KEY_IDLE)) RequestState(STATE_QUIT);
    if (TakePress(keys[VK_ESCAPE], KEY_IDLE)) RequestState(STATE_QUIT);
}
