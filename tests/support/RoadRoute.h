// The shortest way along the town's road graph from one road to the first road that
// passes near a point, for scripted drives to a target.
#pragma once

#include <cmath>
#include <cstdint>
#include <queue>
#include <vector>

#include "game/town/Map.h"

// Distance from (px, py) to the road's segment.
inline float DistanceToRoad(const KRoad& road, float px, float py) {
    const float dx = road.x2 - road.x1, dy = road.y2 - road.y1;
    const float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? ((px - road.x1) * dx + (py - road.y1) * dy) / length2 : 0.0f;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return std::hypot(road.x1 + t * dx - px, road.y1 + t * dy - py);
}

// The roads to drive in order, `from` first, ending with one that passes within `near`
// of the point; empty when none can be reached. U-turns are never taken.
inline std::vector<uint32_t> RouteTowards(const KMap& map, uint32_t from, float px, float py, float near) {
    const uint32_t none = UINT32_MAX;
    std::vector<float> cost(map.roadCount, INFINITY);
    std::vector<uint32_t> previous(map.roadCount, none);
    using Entry = std::pair<float, uint32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[from] = 0;
    open.push({0, from});
    uint32_t goal = none;
    while (!open.empty()) {
        const auto [c, road] = open.top();
        open.pop();
        if (c > cost[road]) continue;
        const KRoad& r = map.roads[road];
        if (DistanceToRoad(r, px, py) < near) {
            goal = road;
            break;
        }
        const uint32_t at = map.roadEnd[road];
        for (uint32_t k = 0; k < map.roadsPerIntersection[at]; ++k) {
            const uint32_t next = map.firstRoad[at] + k;
            const KRoad& n = map.roads[next];
            if (std::hypot(n.x2 - r.x1, n.y2 - r.y1) < 1.0f) continue; // straight back
            const float step = c + std::hypot(n.x2 - n.x1, n.y2 - n.y1);
            if (step < cost[next]) {
                cost[next] = step;
                previous[next] = road;
                open.push({step, next});
            }
        }
    }
    std::vector<uint32_t> route;
    for (uint32_t road = goal; road != none; road = previous[road]) route.insert(route.begin(), road);
    return route;
}
