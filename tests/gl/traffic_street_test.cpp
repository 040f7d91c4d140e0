// The traffic in the real game loop, seen as a player sees it: the scripted driver drives
// from the start along the roads towards the nearest traffic car, a little faster than
// the traffic, until traffic cars are on the street ahead, then takes a picture of the
// street (in the build output's traffic_pictures/) and compares the next frame with one
// drawn without the traffic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "engine/Geometry.h"
#include "game/car/Car.h"
#include "game/town/Map.h"
#include "game/shared/CameraValues.h"
#include "game/traffic/Traffic.h"
#include "support/BoxRecorder.h"
#include "support/FixedCamera.h"
#include "support/RoadRoute.h"
#include "support/ScriptedDriver.h"
#include "game/app/Screens.h"

namespace {

const float step = 1.0f / 60;

// Traffic cars in the view ahead of the eye, within the given distance.
int CarsAhead(float range) {
    const double yaw = cameraYaw * M_PI / 180.0;
    const float viewX = static_cast<float>(-std::sin(yaw)), viewY = static_cast<float>(std::cos(yaw));
    int seen = 0;
    for (int i = 0; i < traffic.count; ++i) {
        const KAiCar& car = traffic.cars[i];
        if (!car.active) continue;
        const float dx = car.pos[0] - cameraX, dy = car.pos[1] - cameraY;
        const float ahead = dx * viewX + dy * viewY, across = std::fabs(dx * viewY - dy * viewX);
        if (ahead > 15.0f && ahead < range && across < 0.5f * ahead) ++seen;
    }
    return seen;
}

// Two cars on the street ahead, or one close by: 64 cars over the town's lanes are few.
bool TrafficInView() { return CarsAhead(150.0f) >= 2 || CarsAhead(60.0f) >= 1; }

// The roads from this one to the traffic car nearest to (x, y), this one first.
std::vector<uint32_t> WayToNearestCar(uint32_t road, float x, float y) {
    const KAiCar* nearest = nullptr;
    for (int i = 0; i < traffic.count; ++i) {
        const KAiCar& car = traffic.cars[i];
        if (car.active && (!nearest || Distance2D(car.pos[0], car.pos[1], x, y) < Distance2D(nearest->pos[0], nearest->pos[1], x, y)))
            nearest = &car;
    }
    if (!nearest) return {};
    return RouteTowards(gameMap, road, nearest->pos[0], nearest->pos[1], 8.0f);
}

// No car between the eye and the player's car, where it would fill the picture.
bool NothingAtTheEye() {
    for (int i = 0; i < traffic.count; ++i)
        if (traffic.cars[i].active && std::hypot(traffic.cars[i].pos[0] - cameraX, traffic.cars[i].pos[1] - cameraY) < 9.0f)
            return false;
    return true;
}

TEST(TrafficStreetTest, PictureOfAStreetWithTraffic) {
    BoxRecorder boxes;
    ScriptedDriver driver(step, 1024, 768);
    ASSERT_TRUE(driver.Start());
    driver.EnterDriving();
    driver.Press(VK_RETURN); // engine on
    driver.Simulate(1);
    driver.Release(VK_RETURN);
    uint32_t road = 4;
    int frame = 0;
    for (; frame < 60 * 60 * 5 && !(frame > 60 * 20 && TrafficInView() && NothingAtTheEye()); ++frame) {
        const KRoad& r = gameMap.roads[road];
        if (std::hypot(playerCar.pos[0] - r.x2, playerCar.pos[1] - r.y2) < 10.0f) {
            // On towards the nearest traffic car beyond this road's end, or else to the
            // first road leaving the intersection that is not a U-turn.
            const uint32_t at = gameMap.roadEnd[road];
            const std::vector<uint32_t> way = WayToNearestCar(road, r.x2, r.y2);
            if (way.size() > 1) {
                road = way[1];
            } else {
                for (uint32_t k = gameMap.firstRoad[at]; k < gameMap.firstRoad[at] + gameMap.roadsPerIntersection[at]; ++k)
                    if (std::fabs(AngleDiff(r.heading, gameMap.roads[k].heading)) < 150.0f) {
                        road = k;
                        break;
                    }
            }
        }
        const KRoad& target = gameMap.roads[road];
        const bool nearTurn = std::hypot(playerCar.pos[0] - target.x2, playerCar.pos[1] - target.y2) < 25.0f;
        driver.SteerTowards(target.x2, target.y2, nearTurn ? 6.0f : 9.0f);
        driver.Simulate(1);
    }
    ASSERT_TRUE(TrafficInView()) << "no traffic met in " << frame / 60 << " s";
    const std::string folder = std::string(FELMORA_OUTPUT_DIR) + "/../traffic_pictures/";
    mkdir(folder.c_str(), 0755);
    ASSERT_TRUE(driver.Screenshot(folder + "street.png"));
    // The next frame with and without the traffic (a pool of no cars draws none and
    // moves none): the cars on the street ahead must show.
    const std::vector<unsigned char> with = driver.DrawAndRead();
    const int count = traffic.count;
    traffic.count = 0;
    const std::vector<unsigned char> without = driver.DrawAndRead();
    traffic.count = count;
    int differing = 0;
    for (size_t k = 0; k + 2 < with.size(); k += 3)
        differing += std::abs(with[k] - without[k]) + std::abs(with[k + 1] - without[k + 1]) +
                         std::abs(with[k + 2] - without[k + 2]) > 30;
    EXPECT_GT(differing, 1500) << "pixels the traffic covers";
    // The nearest traffic car seen from close by, a little ahead of it and to its right.
    int nearest = -1;
    for (int i = 0; i < traffic.count; ++i)
        if (traffic.cars[i].active &&
            (nearest < 0 || Distance2D(traffic.cars[i].pos[0], traffic.cars[i].pos[1], cameraX, cameraY) <
                                Distance2D(traffic.cars[nearest].pos[0], traffic.cars[nearest].pos[1], cameraX, cameraY)))
            nearest = i;
    ASSERT_GE(nearest, 0);
    const KAiCar& car = traffic.cars[nearest];
    const float eye[3] = {car.pos[0] + 4.0f * car.dir[0] + 3.0f * car.dir[1], car.pos[1] + 4.0f * car.dir[1] - 3.0f * car.dir[0], 1.6f};
    const float target[3] = {car.pos[0], car.pos[1], 0.5f};
    PlaceCamera(eye, target);
    DrawDrivingScene();
    ASSERT_TRUE(driver.SaveDrawn(folder + "traffic_car.png"));
    // The busiest crossing from above: the end of the road with most cars near it.
    uint32_t busiest = 0;
    int most = -1;
    for (uint32_t r = 0; r < gameMap.roadCount; ++r) {
        int near = 0;
        for (int i = 0; i < traffic.count; ++i)
            near += traffic.cars[i].active &&
                    Distance2D(traffic.cars[i].pos[0], traffic.cars[i].pos[1], gameMap.roads[r].x2, gameMap.roads[r].y2) < 30.0f;
        if (near > most) most = near, busiest = r;
    }
    const KRoad& at = gameMap.roads[busiest];
    const float above[3] = {at.x2 - 25.0f * std::sin(at.heading * 0.0174533f) * -1.0f, at.y2 - 25.0f * std::cos(at.heading * 0.0174533f), 32.0f};
    const float below[3] = {at.x2, at.y2, 0.0f};
    PlaceCamera(above, below);
    DrawDrivingScene();
    ASSERT_TRUE(driver.SaveDrawn(folder + "crossing.png"));
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
