// The engine loop across a pause, and the car's last operation at shutdown.
#include "game/car/Car.h"

#include "game/town/Edge.h"

void KCar::PauseEngineSound() {
    KSoundSource& engine = sounds[engineSlot];
    if (engine.playing) engine.Stop();
}

void KCar::ResumeEngineSound() {
    KSoundSource& engine = sounds[engineSlot];
    if (engineOn && !engine.playing) engine.Play();
}

// The models, textures and description are shared and released by their owners.
void KCar::Release() {
    for (KSoundSource& source : sounds) source.Destroy();
    marksA.Destroy();
    marksB.Destroy();
    exhaust.Destroy();
    wheelSmokeA.Destroy();
    wheelSmokeB.Destroy();
    engineSmoke.Destroy();
    delete[] outline;
    outline = nullptr;
    outlineCount = 0;
}
