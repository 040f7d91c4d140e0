// The player car against a wall of a hand-made town, through whole frames (step,
// collision test, commit): the speed a hit takes away must stay away, so a car that
// hit a wall at an angle and brakes comes to rest there instead of being held against
// it by wheels that still turn at the old speed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ModelList.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/CarFixture.h"
#include "support/GameState.h"
#include "support/TinyTown.h"

namespace {

const float step = 1.0f / 60;

class CarWallContactTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        models.models[TinyTown::scenery].radius = 25.0f;
        // A long wall along x whose near face is the line y = 14, counter-clockwise, its
        // vertical sides nudged as the map's outline builder nudges them.
        const float corners[4][2] = {{0, 14}, {40, 14}, {40, 20}, {0, 20}};
        wall.resize(4);
        for (int i = 0; i < 4; ++i) {
            const float* p = corners[i];
            const float* q = corners[(i + 1) % 4];
            KEdge& e = wall[i];
            e.x = p[0] == q[0] ? p[0] + 0.01f : p[0];
            e.y = p[1];
            e.slope = (q[1] - e.y) / (q[0] - e.x);
            e.intercept = e.y - e.slope * e.x;
        }
        town.AddObject(20.0f, 17.0f);
        gameMap.objectEdges[0] = wall.data();
        gameMap.objectEdgeCount[0] = 4;
    }
    void TearDown() override {
        gameMap.objectEdges[0] = nullptr;
        ResetGameGlobals();
    }

    void Frame() {
        frameTime = step;
        f.car.Step();
        collisionQuery.TestPlayer(f.car);
        f.car.Commit();
    }

    // The gap between the car's centre and the wall's near face.
    float Gap() const { return 14.0f - f.car.pos[1]; }

    BoxRecorder boxes;
    TinyTown town;
    std::vector<KEdge> wall;
    CarFixture f;

    // Into the wall at 15 m/s in second gear with the gas held, until the first hit.
    void HitTheWall() {
        f.Place(10.0f, 10.0f, -33.0f);
        f.car.gear = 2;
        f.car.speed = f.car.wheelSpeed = 15.0f;
        f.car.rpm = 15.0f * f.desc.maxRpm / f.desc.gearMax[2];
        f.car.gas = true;
        for (int frames = 0; f.car.life == 100.0f && frames < 60; ++frames) Frame();
    }
};

// Into the wall at 15 m/s, 57 degrees off its line (the facing makes 33 degrees with the
// wall's normal), with the gas held until the hit; then the brake for a second.
TEST_F(CarWallContactTest, AnAngledHitIsNotUndoneByTheNextStep) {
    HitTheWall();
    ASSERT_LT(f.car.life, 100.0f) << "the wall was reached";
    const float afterHit = f.car.life;
    EXPECT_LT(f.car.speed, 15.0f * 34 / 90 + 0.5f) << "the hit cost 56 to 57 ninetieths of the speed";

    f.car.gas = false;
    f.car.brake = true;
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_GT(Gap(), 0.0f);
    }
    f.car.brake = false;
    EXPECT_LT(f.car.speed, 1.0f) << "wheel speed " << f.car.wheelSpeed;
    // At rest against the wall, the car is not struck again and again at the speed it
    // had before the hit: a whole further hit at 15 m/s would cost 1.125.
    EXPECT_GT(f.car.life, afterHit - 1.0f);
}

// Once at rest after the hit, reverse can be chosen and takes the car away from the wall.
TEST_F(CarWallContactTest, AfterAnAngledHitTheCarBacksAway) {
    HitTheWall();
    ASSERT_LT(f.car.life, 100.0f) << "the wall was reached";
    f.car.gas = false;
    f.car.brake = true;
    for (int i = 0; i < 60; ++i) Frame();
    f.car.brake = false;

    f.car.GearDown();
    f.car.GearDown();
    ASSERT_EQ(f.car.gear, 0u) << "speed " << f.car.speed;
    const float before = Gap();
    f.car.gas = true;
    for (int i = 0; i < 4 * 60; ++i) Frame(); // this car pulls away slowly in reverse
    EXPECT_EQ(f.car.gear, 0u);
    EXPECT_GT(Gap(), before + 2.0f);
}

} // namespace
