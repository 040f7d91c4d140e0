// A player car put together by hand, without GL, sound or a data set: the player's
// description, a body of the generated car's size (an octagon 4.5 m long and 1.78 m
// wide, wheels 0.32 m) and two created tyre-mark trails. The emitters stay uncreated,
// so starting one only records a box.
#pragma once

#include <cmath>
#include <initializer_list>

#include "engine/GameValues.h"
#include "engine/Model.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDesc.h"

struct CarFixture {
    KCarDesc desc{};
    KModel body;
    KModel wheel;
    float outline[8][2];
    KHelperPoint helpers[6];
    KCar car;

    explicit CarFixture(int gearCount = 6, float maxRpm = 7.9f) {
        static const float gearsKmh[] = {25, 55, 90, 125, 160, 200, 250};
        desc.mass = 1460.0f;
        desc.accel = 100.0f / 5.2f / 3.6f;
        desc.maxRpm = maxRpm;
        desc.gearCount = gearCount;
        for (int g = 0; g <= gearCount; ++g) desc.gearMax[g] = gearsKmh[g] / 3.6f;
        const float half = 2.25f, w = 0.89f, cut = 0.3f;
        const float points[8][2] = {{-w + cut, -half}, {w - cut, -half}, {w, -half + cut}, {w, half - cut},
                                    {w - cut, half},   {-w + cut, half}, {-w, half - cut}, {-w, -half + cut}};
        for (int i = 0; i < 8; ++i) outline[i][0] = points[i][0], outline[i][1] = points[i][1];
        const float wheelX = 0.8f, front = 1.4f, rear = -1.3f, r = 0.32f;
        const float spots[6][6] = {{-wheelX, front, r, -wheelX, front, r}, {wheelX, front, r, wheelX, front, r},
                                   {-wheelX, rear, r, -wheelX, rear, r},   {wheelX, rear, r, wheelX, rear, r},
                                   {-0.36f, -2.27f, 0.3f, -0.4f, -3.75f, 0.45f}, {0, -5.85f, 2.4f, 0, 2.25f, 0.9f}};
        for (int i = 0; i < 6; ++i)
            for (int k = 0; k < 3; ++k) helpers[i].pos[k] = spots[i][k], helpers[i].target[k] = spots[i][3 + k];
        body.outlineCount = 8;
        body.outline = outline;
        body.helperCount = 6;
        body.helpers = helpers;
        body.radius = 2.5f;
        wheel.radius = r;
        car.desc = &desc;
        car.bodyModel = &body;
        car.wheelModel = &wheel;
        car.outline = new KEdge[8];
        car.outlineCount = 8;
        car.marksA.Create(64, 0);
        car.marksB.Create(64, 0);
    }
    ~CarFixture() {
        delete[] car.outline;
        car.marksA.Destroy();
        car.marksB.Destroy();
    }

    // Places the car at rest at (x, y) facing heading, with the engine in the given state.
    void Place(float x, float y, float heading, bool engineOn = true) {
        for (float* p : {car.pos, car.candPos, car.basePos}) p[0] = x, p[1] = y, p[2] = 0.0f;
        car.heading = car.nextHeading = car.prevHeading = car.travelDir = heading;
        car.engineOn = engineOn;
        car.Commit();
    }

    // One frame of the driving logic without the collision test.
    void Frame(float dt) {
        frameTime = dt;
        car.Step();
        car.Commit();
    }
};

inline bool IsFinite(const KCar& car) {
    const float values[] = {car.pos[0], car.pos[1], car.pos[2], car.speed, car.wheelSpeed, car.heading,
                            car.travelDir, car.rpm, car.steer, car.frontSpin, car.rearSpin};
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
