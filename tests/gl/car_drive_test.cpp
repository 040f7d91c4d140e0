// The player car driven by scripted keys through the generated town, in the real game
// loop with a fixed frame step: along the road graph with pictures on the way, into a
// building and into a parked car.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <sys/stat.h>

#include "engine/Geometry.h"
#include "game/car/Car.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/ScriptedDriver.h"

namespace {

const float step = 1.0f / 60;

std::string PictureFolder() {
    const std::string folder = std::string(FELMORA_OUTPUT_DIR) + "/../car_drive_pictures/";
    mkdir(folder.c_str(), 0755);
    return folder;
}

// Whether (x, y) lies inside a closed outline (even-odd rule on its edges' points).
bool Inside(const KEdge* edges, int count, float x, float y) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const KEdge& a = edges[i];
        const KEdge& b = edges[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

class CarDriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Start());
        driver.EnterDriving();
        driver.Press(VK_RETURN); // engine on
        driver.Run(1);
        driver.Release(VK_RETURN);
        driver.Run(1);
        ASSERT_TRUE(playerCar.engineOn);
    }

    void SteerTowards(float x, float y, float cruise) { driver.SteerTowards(x, y, cruise); }

    void LetGo() {
        for (WPARAM key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) driver.Hold(key, false);
    }

    float DistanceTo(float x, float y) const { return std::hypot(x - playerCar.pos[0], y - playerCar.pos[1]); }

    // Drives at the point until the car is hit (its life drops) or time runs out.
    bool DriveInto(float x, float y, float cruise, int frames) {
        for (int i = 0; i < frames; ++i) {
            SteerTowards(x, y, cruise);
            driver.Run(1);
            if (playerCar.life < 100.0f) return true;
        }
        return false;
    }

    BoxRecorder boxes;
    ScriptedDriver driver{step};
};

// From the start along the roads, taking at each intersection the next road that does
// not lead straight back.
TEST_F(CarDriveTest, DrivesFromTheStartThroughTheTown) {
    EXPECT_FLOAT_EQ(playerCar.pos[0], gameMap.roads[2].x2);
    EXPECT_FLOAT_EQ(playerCar.pos[1], gameMap.roads[2].y2);
    const std::string folder = PictureFolder();
    ASSERT_TRUE(driver.Screenshot(folder + "00_start.png"));
    uint32_t road = 4, turns = 0;
    float travelled = 0.0f;
    uint32_t highestGear = 1;
    for (int frame = 1; frame <= 90 * 60; ++frame) {
        const KRoad& r = gameMap.roads[road];
        if (DistanceTo(r.x2, r.y2) < 10.0f) {
            const uint32_t at = gameMap.roadEnd[road];
            const uint32_t count = gameMap.roadsPerIntersection[at];
            for (uint32_t k = 0; k < count; ++k) {
                const uint32_t next = gameMap.firstRoad[at] + (turns + k) % count;
                if (std::hypot(gameMap.roads[next].x2 - r.x1, gameMap.roads[next].y2 - r.y1) > 1.0f) {
                    road = next;
                    break;
                }
            }
            ++turns;
        }
        const KRoad& target = gameMap.roads[road];
        const bool nearTurn = DistanceTo(target.x2, target.y2) < 30.0f;
        SteerTowards(target.x2, target.y2, nearTurn ? 8.0f : 16.0f);
        const float x = playerCar.pos[0], y = playerCar.pos[1];
        if (frame % (15 * 60) == 0) {
            ASSERT_TRUE(driver.Screenshot(folder + std::to_string(frame / 60) + "s.png"));
        } else {
            driver.Run(1);
        }
        travelled += std::hypot(playerCar.pos[0] - x, playerCar.pos[1] - y);
        highestGear = std::max(highestGear, playerCar.gear);
        ASSERT_TRUE(std::isfinite(playerCar.pos[0]) && std::isfinite(playerCar.pos[1])) << frame;
    }
    EXPECT_GE(turns, 4u);
    EXPECT_GT(travelled, 500.0f); // the traffic may hold the car up on the way
    EXPECT_GE(highestGear, 2u);
    EXPECT_GT(playerCar.life, 50.0f); // the route keeps to the roads
}

// The nearest building with an outline, at full speed: the car stops at its wall with
// damage and stands outside it, and it can back away.
TEST_F(CarDriveTest, DrivingIntoAWallStopsDamagesAndStaysOutside) {
    int nearest = -1;
    float best = 1e9f;
    for (uint32_t i = 0; i < gameMap.objectCount; ++i) {
        if (gameMap.objectEdgeCount[i] < 3) continue;
        const float d = DistanceTo(gameMap.objects[i].x, gameMap.objects[i].y);
        if (d > 40.0f && d < best) best = d, nearest = static_cast<int>(i);
    }
    ASSERT_GE(nearest, 0);
    const KMapObject& wall = gameMap.objects[nearest];
    ASSERT_TRUE(DriveInto(wall.x, wall.y, 18.0f, 40 * 60));
    LetGo();
    driver.Press(VK_DOWN); // brake
    driver.Run(60);
    driver.Release(VK_DOWN);
    EXPECT_LT(playerCar.life, 100.0f);
    EXPECT_LT(playerCar.speed, 1.0f) << "gear " << playerCar.gear;
    EXPECT_FALSE(Inside(gameMap.objectEdges[nearest], gameMap.objectEdgeCount[nearest], playerCar.pos[0], playerCar.pos[1]));
    ASSERT_TRUE(driver.Screenshot(PictureFolder() + "wall.png"));

    driver.Press(VK_NEXT); // reverse
    driver.Run(1);
    driver.Release(VK_NEXT);
    const float before = DistanceTo(wall.x, wall.y);
    // From rest this car needs about three seconds in reverse to back 2 m away.
    driver.Press(VK_UP);
    driver.Run(180);
    driver.Release(VK_UP);
    EXPECT_EQ(playerCar.gear, 0u);
    EXPECT_GT(DistanceTo(wall.x, wall.y), before + 2.0f);
}

// Put behind a parked car whose way from there is clear of other parked cars and of
// buildings, the car drives into it and stays outside it.
TEST_F(CarDriveTest, ParkedCarIsHitNotPassedThrough) {
    int chosen = -1;
    float startX = 0, startY = 0;
    for (uint32_t i = 0; i < gameMap.parkedCount && chosen < 0; ++i) {
        if (gameMap.parkedEdgeCount[i] < 3) continue;
        const KParkedCar& p = gameMap.parkedCars[i];
        const double a = p.angle * M_PI / 180.0;
        const float x = static_cast<float>(p.x + 12.0 * std::sin(a)), y = static_cast<float>(p.y - 12.0 * std::cos(a));
        bool clear = std::fabs(x) < 1900 && std::fabs(y) < 1900;
        for (uint32_t k = 0; k < gameMap.parkedCount && clear; ++k)
            clear = k == i || std::hypot(gameMap.parkedCars[k].x - (x + p.x) / 2, gameMap.parkedCars[k].y - (y + p.y) / 2) > 9.0f;
        for (uint32_t k = 0; k < gameMap.objectCount && clear; ++k)
            clear = gameMap.objectEdgeCount[k] == 0 || std::hypot(gameMap.objects[k].x - x, gameMap.objects[k].y - y) > 20.0f;
        if (clear) chosen = static_cast<int>(i), startX = x, startY = y;
    }
    ASSERT_GE(chosen, 0);
    const KParkedCar& parked = gameMap.parkedCars[chosen];
    for (float* p : {playerCar.pos, playerCar.candPos, playerCar.basePos}) p[0] = startX, p[1] = startY;
    playerCar.heading = playerCar.nextHeading = playerCar.travelDir = parked.angle;
    driver.Run(1);
    ASSERT_TRUE(DriveInto(parked.x, parked.y, 12.0f, 10 * 60));
    EXPECT_LT(DistanceTo(parked.x, parked.y), 6.0f); // the parked car, not something else
    for (int i = 0; i < 90; ++i) {
        SteerTowards(parked.x, parked.y, 12.0f); // keep pushing on
        driver.Run(1);
        ASSERT_FALSE(Inside(gameMap.parkedEdges[chosen], gameMap.parkedEdgeCount[chosen], playerCar.pos[0],
                            playerCar.pos[1]));
    }
    ASSERT_TRUE(driver.Screenshot(PictureFolder() + "parked_car.png"));
    EXPECT_GT(DistanceTo(parked.x, parked.y), 1.5f);
}

} // namespace
