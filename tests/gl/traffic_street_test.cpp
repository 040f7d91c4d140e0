// The traffic in the real game loop, seen as a player sees it: a picture of a street
// with traffic cars on their lanes, taken by the scripted driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "game/car/Car.h"
#include "game/shared/CameraValues.h"
#include "game/traffic/Traffic.h"
#include "support/BoxRecorder.h"
#include "support/ScriptedDriver.h"

namespace {

// Traffic cars ahead of the eye, within the given distance and a narrow cone.
int CarsInView(float range) {
    const double yaw = cameraYaw * M_PI / 180.0;
    const float viewX = static_cast<float>(-std::sin(yaw)), viewY = static_cast<float>(std::cos(yaw));
    int seen = 0;
    for (int i = 0; i < traffic.count; ++i) {
        const KAiCar& car = traffic.cars[i];
        if (!car.active) continue;
        const float dx = car.pos[0] - cameraX, dy = car.pos[1] - cameraY;
        const float ahead = dx * viewX + dy * viewY, across = std::fabs(dx * viewY - dy * viewX);
        if (ahead > 8.0f && ahead < range && across < 0.35f * ahead) ++seen;
    }
    return seen;
}

TEST(TrafficStreetTest, PictureOfAStreetWithTraffic) {
    BoxRecorder boxes;
    ScriptedDriver driver(1.0f / 60, 1024, 768);
    ASSERT_TRUE(driver.Start());
    driver.EnterDriving();
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (frames < 60 * 600) {
        driver.Simulate(1);
        ++frames;
        if (frames % 600 == 0) {
            int near = 0, active = 0, standing = 0;
            for (int i = 0; i < traffic.count; ++i) {
                const KAiCar& c = traffic.cars[i];
                active += c.active;
                standing += c.active && c.standTime > 5;
                near += c.active && std::hypot(c.pos[0] - playerX, c.pos[1] - playerY) < 120;
            }
            std::printf("t %d active %d near %d standing %d view %d\n", frames / 60, active, near, standing, CarsInView(120));
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames %d, %.2f s\n", frames, s);
    const std::string folder = std::string(FELMORA_OUTPUT_DIR) + "/../traffic_pictures/";
    mkdir(folder.c_str(), 0755);
    ASSERT_TRUE(driver.Screenshot(folder + "street.png"));
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
