// Times the driving state's simulation (physics, collision tests, commit, camera) on
// the loaded town: the player car is created from the data set, started and driven
// with full throttle, weaving, at a fixed 60 fps step. Needs LoadGameDataSet first.
#pragma once

#include <chrono>
#include <string>

#include "engine/GameValues.h"
#include "engine/ParticleTypeList.h"
#include "engine/Timer.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDescList.h"
#include "game/app/Frame.h"
#include "support/GameDataSet.h"

// Mean milliseconds of one driving-logic step over the given number of steps.
inline double MeanDrivingLogicMs(int steps) {
    particleTypes.Load((GameDataFolder() + "particlai/").c_str());
    playerCar.Create(KCarDescList::playerCarName);
    camera.Follow(playerCar.cameraPos, playerCar.cameraTarget);
    playerCar.Reset();
    playerCar.SetEngine(true);
    playerCar.gas = true;
    frameTime = timer.frameTime = 1.0f / 60.0f;
    double total = 0.0;
    for (int i = 0; i < steps; ++i) {
        // Two seconds each way, so the car turns, slides and meets the scenery.
        const bool left = (i / 120) % 2 == 0;
        playerCar.steerLeft = left;
        playerCar.steerRight = !left;
        const auto start = std::chrono::steady_clock::now();
        RunDrivingLogic();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / steps;
}

inline void ReleaseDrivingLogicTiming() {
    playerCar.Release();
    particleTypes.Clear();
}
