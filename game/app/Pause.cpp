#include "engine/Mouse.h"
#include "engine/Music.h"
#include "engine/Timer.h"
#include "game/car/Car.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/gui/Gui.h"
#include "platform/messages.h"

void PauseGame() {
    timer.Pause();
    if (nextState == STATE_DRIVING) playerCar.PauseEngineSound();
    music.Pause();
    mouse.captured = false;
}

void ResumeGame() {
    timer.Resume();
    if (nextState == STATE_DRIVING) playerCar.ResumeEngineSound();
    if (nextState > 0) music.Resume();
    mouse.captured = true;
}

// The overlay gone at once (and fading in from rest next time) and the music back,
// which the pause had stopped; the mouse stays free outside driving.
void LeavePause() {
    timer.Resume();
    gui.pause.alpha = -0.01f;
    music.Resume();
}

// Driving holds the mouse only while the window has the focus (the game has no other
// window). A drive entered without it, or paused on the way by its loss, starts paused
// as a drive that loses the focus does, with the pause menu's keys from the first frame.
void CaptureMouseOrPause() {
    if (!paused && GetFocus()) {
        mouse.captured = true;
        return;
    }
    PauseGame();
    inputCallback = HandlePauseKeys;
}
