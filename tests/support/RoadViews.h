// Fixed viewpoints through the loaded town: a chase-camera-like eye behind a point that
// drives along the road graph, taking at each intersection the first road that leaves
// it, so that the same map always gives the same path.
#pragma once

#include <cmath>
#include <vector>

#include "game/shared/CameraValues.h"
#include "game/town/Map.h"
#include "support/FixedCamera.h"

struct RoadView {
    float eye[3];
    float target[3];
    float player[2];
};

// step metres apart, count views at most, starting on road first.
inline std::vector<RoadView> ViewsAlongRoads(unsigned first, int count, float step) {
    std::vector<RoadView> views;
    if (gameMap.roadCount == 0) return views;
    unsigned road = first % gameMap.roadCount;
    for (unsigned roadsTaken = 0; static_cast<int>(views.size()) < count && roadsTaken < 10000; ++roadsTaken) {
        const KRoad& r = gameMap.roads[road];
        const float dx = r.x2 - r.x1, dy = r.y2 - r.y1;
        const float length = std::sqrt(dx * dx + dy * dy);
        const float ux = dx / length, uy = dy / length;
        for (float s = 0.0f; s < length && static_cast<int>(views.size()) < count; s += step) {
            const float x = r.x1 + ux * s, y = r.y1 + uy * s;
            views.push_back(RoadView{{x - 9.0f * ux, y - 9.0f * uy, 3.5f}, {x + 20.0f * ux, y + 20.0f * uy, 0.5f}, {x, y}});
        }
        const uint32_t next = gameMap.roadEnd[road];
        if (next >= gameMap.intersectionCount || gameMap.roadsPerIntersection[next] == 0) break;
        road = gameMap.firstRoad[next];
    }
    return views;
}

inline void ShowView(const RoadView& view) {
    PlaceCamera(view.eye, view.target);
    playerX = view.player[0];
    playerY = view.player[1];
}
