// Every drive starts at the end of the same road, where the traffic queues for the
// crossing ahead. Traffic cars never test against the player, so a car left standing
// there by the last drive would have the player's car placed inside it: neither could
// ever move again. The drive's start moves such a car away.
#include <gtest/gtest.h>
#include <cmath>

#include "engine/Geometry.h"
#include "game/car/Car.h"
#include "game/shared/CameraValues.h"
#include "game/shared/ScreenState.h"
#include "game/town/Map.h"
#include "game/traffic/Traffic.h"
#include "support/BoxRecorder.h"
#include "support/ScriptedDriver.h"

namespace {

// A traffic car of the pool waiting at the end of the road the drive starts on, just
// ahead of the player's start, as one left by an earlier drive stands there.
void ParkTrafficCarAt(KAiCar& car, const float* at) {
    const int startRoad = 2;
    car.Respawn(startRoad);
    const float ahead = 1.5f; // overlapping the player's car in front
    const float h = playerCar.heading * static_cast<float>(M_PI) / 180.0f;
    car.heading = playerCar.heading;
    car.pos[0] = car.nextPos[0] = at[0] - ahead * std::sin(h);
    car.pos[1] = car.nextPos[1] = at[1] + ahead * std::cos(h);
    car.speed = 0.0f;
    car.distMoved = 0.0f;
    car.UpdateOutline();
}

// A first drive, in which the pool has put its cars on the roads; where it started.
class DriveStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Start());
        driver.EnterDriving();
        driver.Simulate(30);
        start[0] = playerCar.pos[0];
        start[1] = playerCar.pos[1];
    }
    void BackToTheMenu() {
        RequestState(STATE_MAIN_MENU);
        driver.Simulate(1);
    }

    BoxRecorder boxes;
    ScriptedDriver driver;
    float start[2] = {0, 0};
};

TEST_F(DriveStartTest, ADriveStartingOnAWaitingTrafficCarMovesItAwayAndDrivesOff) {
    BackToTheMenu();

    KAiCar& waiting = traffic.cars[0];
    ASSERT_TRUE(waiting.active);
    ParkTrafficCarAt(waiting, start);
    driver.EnterDriving();
    EXPECT_GT(Distance2D(waiting.pos[0], waiting.pos[1], start[0], start[1]), 10.0f)
        << "the waiting car is still where the drive starts";

    driver.Press(VK_RETURN); // engine on
    driver.Simulate(1);
    driver.Release(VK_RETURN);
    ASSERT_TRUE(playerCar.engineOn);
    driver.Hold(VK_UP, true);
    driver.Simulate(4 * 60);
    driver.Hold(VK_UP, false);
    EXPECT_GT(Distance2D(playerCar.pos[0], playerCar.pos[1], start[0], start[1]), 10.0f)
        << "the player's car did not get away from the start";
    EXPECT_TRUE(boxes.boxes().empty());
}

// With no free start anywhere the car is taken out of use; the pool puts it back on
// the roads once it finds one.
TEST_F(DriveStartTest, AWaitingCarWithNoStartToGoToIsTakenOutOfUse) {
    KAiCar& waiting = traffic.cars[0];
    ParkTrafficCarAt(waiting, start);
    const float noStarts = 0.0f; // the spawn ring is empty
    traffic.spawnRadiusSq = noStarts;
    traffic.ClearAround(start[0], start[1], playerCar.bodyModel->radius);
    EXPECT_FALSE(waiting.active);
    EXPECT_EQ(waiting.outline, nullptr);
    EXPECT_TRUE(traffic.cars[1].active) << "a car far from the start was taken too";

    traffic.spawnRadiusSq = KTraffic().spawnRadiusSq;
    driver.Simulate(1);
    EXPECT_TRUE(waiting.active) << "the pool did not put the car back";
    EXPECT_TRUE(boxes.boxes().empty());
}

// A point at which the pool's first road start in the ring around it is the one at
// (x, y): the look-ahead point that would have a car placed there.
bool RingPointFirstFinding(float x, float y, float& px, float& py) {
    const float outer = std::sqrt(traffic.spawnRadiusSq);
    const float inner = std::sqrt(KTraffic::nearestSpawnShare * traffic.spawnRadiusSq);
    for (float radius = inner + 10.0f; radius < outer; radius += 10.0f)
        for (int degree = 0; degree < 360; ++degree) {
            px = x + radius * std::cos(degree * static_cast<float>(M_PI) / 180.0f);
            py = y + radius * std::sin(degree * static_cast<float>(M_PI) / 180.0f);
            for (uint32_t r = 0; r < gameMap.roadCount; ++r) {
                const float d = Distance2D(gameMap.roads[r].x1, gameMap.roads[r].y1, px, py);
                if (d <= inner || d >= outer) continue;
                if (Distance2D(gameMap.roads[r].x1, gameMap.roads[r].y1, x, y) < 10.0f) return true;
                break;
            }
        }
    return false;
}

// In the first frame of a drive the look-ahead point is still the last drive's: it may
// put a road start next to the player's start into the pool's ring. No car is placed
// on the player's car.
TEST_F(DriveStartTest, TheFirstFrameOfADrivePlacesNoCarOnThePlayer) {
    BackToTheMenu();

    float staleX, staleY;
    ASSERT_TRUE(RingPointFirstFinding(start[0], start[1], staleX, staleY));
    lookAheadX = staleX;
    lookAheadY = staleY;
    playerX = staleX; // the last drive ended out there, too
    playerY = staleY;
    traffic.cars[0].Release(); // the pool creates it in the drive's first frame
    driver.EnterDriving();
    for (int i = 0; i < traffic.count; ++i) {
        const KAiCar& car = traffic.cars[i];
        if (!car.active) continue;
        EXPECT_GE(Distance2D(car.pos[0], car.pos[1], start[0], start[1]), 10.0f) << "car " << i << " is on the player";
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
