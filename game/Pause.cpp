#include "engine/Mouse.h"
#include "engine/Music.h"
#include "engine/Timer.h"
#include "game/Frame.h"
#include "game/KeyHandlers.h"

void PauseGame() {
    timer.Pause();
    // While driving the engine-loop sound stops here once the car's sounds exist.
    music.Pause();
    mouse.captured = false;
}

void ResumeGame() {
    timer.Resume();
    // While driving the engine-loop sound plays again here once the car's sounds exist.
    if (nextState > 0) music.Resume();
    mouse.captured = true;
}
