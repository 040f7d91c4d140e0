#include "engine/Mouse.h"
#include "engine/Timer.h"
#include "game/Frame.h"
#include "game/KeyHandlers.h"

void PauseGame() {
    timer.Pause();
    // While driving the engine-loop sound stops here once the car's sounds exist.
    // The music pauses here once the music stream exists.
    mouse.captured = false;
}

void ResumeGame() {
    timer.Resume();
    // While driving the engine-loop sound plays again here once the car's sounds exist,
    // and above state 0 the music resumes once the music stream exists.
    mouse.captured = true;
}
