// A road graph and the cars to drive it, put straight into gameMap, the model list and
// the car descriptions, for tests of the traffic without GL or a data set: a body of
// the generated hatchback's size (an octagon 3.9 m long and 1.68 m wide, radius 2.2)
// with its wheel mounts, a wheel of radius 0.31, the player's description and two
// traffic descriptions of different mass. Roads come as a list, or as a street grid
// turned off the axes with a lane each way, stopping short of every crossing. The
// game's globals are put back to a freshly started game when the fixture ends.
#pragma once

#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ModelList.h"
#include "game/cardesc/CarDescList.h"
#include "game/shared/CameraValues.h"
#include "game/town/Map.h"
#include "game/traffic/Traffic.h"
#include "support/GameState.h"

class TrafficTown {
public:
    static const int body = 0;
    static const int wheel = 1;

    struct Road {
        float x1, y1, x2, y2;
        uint32_t from, to; // the intersections it leaves and leads into
    };

    TrafficTown() {
        ResetAll();
        const float half = 1.95f, w = 0.84f, cut = 0.3f;
        const float points[8][2] = {{-w + cut, -half}, {w - cut, -half}, {w, -half + cut}, {w, half - cut},
                                    {w - cut, half},   {-w + cut, half}, {-w, half - cut}, {-w, -half + cut}};
        std::memcpy(outline, points, sizeof outline);
        const float mounts[6][3] = {{-0.75f, 1.25f, 0.31f}, {0.75f, 1.25f, 0.31f}, {-0.75f, -1.2f, 0.31f},
                                    {0.75f, -1.2f, 0.31f},  {-0.3f, -1.95f, 0.3f}, {0.0f, -5.0f, 2.2f}};
        for (int k = 0; k < 6; ++k)
            for (int a = 0; a < 3; ++a) helpers[k].pos[a] = helpers[k].target[a] = mounts[k][a];
        KModel& car = models.models[body];
        car.outline = outline;
        car.outlineCount = 8;
        car.helpers = helpers;
        car.helperCount = 6;
        car.radius = 2.2f;
        car.loaded = true;
        models.models[wheel].radius = 0.31f;
        models.models[wheel].loaded = true;
        models.count = 2;
        AddDesc(KCarDescList::playerCarName, 1460.0f);
        AddDesc("Hecbekas", 1050.0f);
        AddDesc("Furgonas", 1900.0f);
    }
    ~TrafficTown() { ResetAll(); }

    TrafficTown(const TrafficTown&) = delete;
    TrafficTown& operator=(const TrafficTown&) = delete;

    // Roads grouped by the intersection they leave, in intersection order; headings
    // and road lines follow from the end points, as the generator and loading make them.
    void SetRoads(const std::vector<Road>& list, uint32_t intersections) {
        roads.clear();
        roadEnd.clear();
        roadsPer.assign(intersections, 0);
        firstRoad.assign(intersections, 0);
        std::vector<std::vector<Road>> leaving(intersections);
        for (const Road& r : list) leaving[r.from].push_back(r);
        for (uint32_t i = 0; i < intersections; ++i) {
            firstRoad[i] = static_cast<uint32_t>(roads.size());
            roadsPer[i] = static_cast<uint32_t>(leaving[i].size());
            for (const Road& r : leaving[i]) {
                roads.push_back({r.x1, r.y1, r.x2, r.y2, Heading(r.x1, r.y1, r.x2, r.y2)});
                roadEnd.push_back(r.to);
            }
        }
        lines.clear();
        for (const KRoad& r : roads) lines.push_back(LineOfRoad(r));
        busy.assign(intersections, 0);
        gameMap.roads = roads.data();
        gameMap.roadCount = static_cast<uint32_t>(roads.size());
        gameMap.roadEnd = roadEnd.data();
        gameMap.roadLines = lines.data();
        gameMap.roadsPerIntersection = roadsPer.data();
        gameMap.firstRoad = firstRoad.data();
        gameMap.intersectionCount = intersections;
        gameMap.intersectionBusy = busy.data();
    }

    // columns x rows crossings spacing apart, the grid turned by angle degrees; lanes lie
    // laneOffset right of each street's centre line and stop laneEnd short of a crossing.
    void SetGrid(int columns, int rows, float spacing, float angle, float laneOffset = 3.0f, float laneEnd = 10.0f) {
        const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
        const auto world = [&](double u, double v) { return std::make_pair(float(u * c - v * s), float(u * s + v * c)); };
        std::vector<Road> list;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int i = 0; i < columns; ++i)
            for (int j = 0; j < rows; ++j)
                for (const auto& d : steps) {
                    const int ni = i + d[0], nj = j + d[1];
                    if (ni < 0 || nj < 0 || ni >= columns || nj >= rows) continue;
                    // The lane keeps to the right of the direction of travel.
                    const double rightU = d[1], rightV = -d[0];
                    const double u0 = i * spacing + laneEnd * d[0] + laneOffset * rightU;
                    const double v0 = j * spacing + laneEnd * d[1] + laneOffset * rightV;
                    const double u1 = ni * spacing - laneEnd * d[0] + laneOffset * rightU;
                    const double v1 = nj * spacing - laneEnd * d[1] + laneOffset * rightV;
                    const auto p = world(u0, v0), q = world(u1, v1);
                    list.push_back({p.first, p.second, q.first, q.second, static_cast<uint32_t>(i * rows + j),
                                    static_cast<uint32_t>(ni * rows + nj)});
                }
        SetRoads(list, static_cast<uint32_t>(columns * rows));
    }

    // The car in slot i made active on road r, at its start.
    KAiCar& PlaceCar(int i, int r) {
        KAiCar& car = traffic.cars[i];
        if (traffic.count <= i) traffic.count = i + 1;
        car.Create(r);
        return car;
    }


    std::vector<KRoad> roads;
    std::vector<uint32_t> roadEnd, roadsPer, firstRoad;
    std::vector<KRoadLine> lines;
    std::vector<uint8_t> busy;

private:
    void AddDesc(const char* name, float mass) {
        KCarDesc& desc = carDescs.descs[carDescs.count++];
        desc = KCarDesc{};
        std::strcpy(desc.name, name);
        desc.mass = mass;
        desc.bodyModel = body;
        desc.wheelModel = wheel;
    }

    static void ResetAll() {
        traffic.ReleaseAll();
        new (&traffic) KTraffic();
        new (&gameMap) KMap();
        new (&models) KModelList();
        carDescs.count = 0;
        lookAheadX = lookAheadY = playerX = playerY = 0.0f;
        frameTime = 0.0f;
    }

    float outline[8][2];
    KHelperPoint helpers[6];
};
