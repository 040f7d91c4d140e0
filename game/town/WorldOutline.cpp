/*
 * Turns and moves a model's ground outline into world edges, then stores for each edge the line
 * through its start and the next point as a slope and an intercept.
 */
#include "game/town/WorldOutline.h"

#include <cmath>

namespace {

const double pi = 3.14159265358979323846;

} // namespace

void PlaceOutline(const float (*points)[2], int n, float x, float y, float angle, KEdge* edges) {
    if (n <= 0) return;
    // Degrees to radians: 90 gives pi/2.
    const double theta = angle * (pi / 2) / 90;
    const double c = std::cos(theta), s = std::sin(theta);
    for (int j = 0; j < n; ++j) {
        const double px = points[j][0], py = points[j][1];
        edges[j].x = static_cast<float>(px * c - py * s + x);
        edges[j].y = static_cast<float>(px * s + py * c + y);
    }
    // Saved before edge 0's x may be moved, so the closing edge ends at the placed first point.
    const float firstX = edges[0].x, firstY = edges[0].y;
    for (int j = 0; j < n; ++j) {
        // The next start point, read before this edge's x may be moved.
        const float qx = j + 1 < n ? edges[j + 1].x : firstX;
        const float qy = j + 1 < n ? edges[j + 1].y : firstY;
        KEdge& e = edges[j];
        if (e.x == qx) e.x = static_cast<float>(e.x + 0.01);
        e.slope = (qy - e.y) / (qx - e.x);
        e.intercept = e.y - e.slope * e.x;
    }
}
