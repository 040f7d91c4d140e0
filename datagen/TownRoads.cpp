#include "datagen/TownRoads.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/Geometry.h"

namespace {

// Roads are kept short, so that the traffic has many places to start from, and the
// straight nodes leave this gap, so that the next road starts ahead of the last one's end.
const double longestRoad = 60.0;
const double straightGap = 1.0;
// A car refuses to start within 10 of another car: the starts of the lanes either way
// along a street, 5 apart across it, are cut this far apart along it each.
const double splitShift = 5.0;

struct Node {
    std::vector<int> leaving; // pieces
};

struct Piece {
    TownPoint start, end; // grid frame
    int endNode;
};

struct GraphBuilder {
    const TownGrid& grid;
    std::vector<Node> nodes;
    std::vector<Piece> pieces;
    std::map<std::pair<int, int>, int> crossingNodes;
    std::vector<int> straightNodes;
    int playerFirstNode = -1, playerSecondNode = -1;

    explicit GraphBuilder(const TownGrid& g) : grid(g) {}

    int CrossingNode(int i, int j) {
        const auto found = crossingNodes.find({i, j});
        if (found != crossingNodes.end()) return found->second;
        nodes.push_back({});
        return crossingNodes[{i, j}] = static_cast<int>(nodes.size()) - 1;
    }

    int NewStraightNode() {
        nodes.push_back({});
        straightNodes.push_back(static_cast<int>(nodes.size()) - 1);
        return straightNodes.back();
    }

    // One lane from crossing (i, j) to the neighbouring crossing (i + di, j + dj).
    void AddLane(int i, int j, int di, int dj) {
        const TownPoint a = {grid.u[i], grid.v[j]}, b = {grid.u[i + di], grid.v[j + dj]};
        const TownPoint right = {static_cast<double>(dj), static_cast<double>(-di)};
        const TownPoint dir = {static_cast<double>(di), static_cast<double>(dj)};
        const double o = street::laneOffset, s = street::laneEnd;
        const TownPoint start = {a.x + s * dir.x + o * right.x, a.y + s * dir.y + o * right.y};
        const TownPoint end = {b.x - s * dir.x + o * right.x, b.y - s * dir.y + o * right.y};
        const double length = std::hypot(end.x - start.x, end.y - start.y);
        const int count = static_cast<int>(std::ceil(length / longestRoad));
        int from = CrossingNode(i, j);
        // Where the lane is cut, in metres along it; the cuts move on by splitShift in the
        // lane's own direction, so the starts of the two lanes of a street lie apart.
        const auto cut = [&](int k) { return k == 0 || k == count ? length * k / count : length * k / count + splitShift; };
        for (int k = 0; k < count; ++k) {
            const double t0 = (cut(k) + (k > 0 ? straightGap / 2 : 0)) / length;
            const double t1 = (cut(k + 1) - (k + 1 < count ? straightGap / 2 : 0)) / length;
            const int to = k + 1 < count ? NewStraightNode() : CrossingNode(i + di, j + dj);
            pieces.push_back({{start.x + (end.x - start.x) * t0, start.y + (end.y - start.y) * t0},
                              {start.x + (end.x - start.x) * t1, start.y + (end.y - start.y) * t1},
                              to});
            nodes[from].leaving.push_back(static_cast<int>(pieces.size()) - 1);
            if (IsPlayerLane(i, j, di, dj) && count >= 3 && k == 0) playerFirstNode = to;
            if (IsPlayerLane(i, j, di, dj) && count >= 3 && k == 1) playerSecondNode = to;
            from = to;
        }
    }

    bool IsPlayerLane(int i, int j, int di, int dj) const {
        const int zoneI = static_cast<int>(std::lower_bound(grid.u.begin(), grid.u.end(), -1e-9) - grid.u.begin());
        const int zoneJ = static_cast<int>(std::lower_bound(grid.v.begin(), grid.v.end(), -1e-9) - grid.v.begin());
        return i == zoneI && j == zoneJ - 2 && di == 0 && dj == 1;
    }

    void AddAllLanes() {
        for (int i = 0; i < static_cast<int>(grid.u.size()); ++i)
            for (int j = 0; j < static_cast<int>(grid.v.size()); ++j) {
                if (!grid.HasCrossing(i, j)) continue;
                if (grid.HasStreetAlongV(i, j)) AddLane(i, j, 0, 1);
                if (grid.HasStreetAlongV(i, j - 1)) AddLane(i, j, 0, -1);
                if (grid.HasStreetAlongU(i, j)) AddLane(i, j, 1, 0);
                if (grid.HasStreetAlongU(i - 1, j)) AddLane(i, j, -1, 0);
            }
    }

    // The reset puts the player at the end of road 2 facing road 4's heading: nodes 2
    // and 4 are the first two straight nodes of the player's lane, so road 2 runs
    // between them and road 4 carries on along the same lane.
    std::vector<int> IntersectionOrder() const {
        if (playerFirstNode < 0 || playerSecondNode < 0) throw std::runtime_error("town: no lane for the player's start");
        std::vector<int> order;
        for (int n : straightNodes)
            if (order.size() < 3 && n != playerFirstNode && n != playerSecondNode) order.push_back(n);
        order.insert(order.begin() + 2, playerFirstNode);
        order.push_back(playerSecondNode);
        for (int n = 0; n < static_cast<int>(nodes.size()); ++n)
            if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
        return order;
    }

    void Write(MapFile& map) const {
        const std::vector<int> order = IntersectionOrder();
        std::vector<int> newIndex(nodes.size());
        for (size_t k = 0; k < order.size(); ++k) newIndex[order[k]] = static_cast<int>(k);
        for (int n : order) {
            map.roadsPerIntersection.push_back(static_cast<uint32_t>(nodes[n].leaving.size()));
            for (int p : nodes[n].leaving) {
                const Piece& piece = pieces[p];
                const TownPoint a = grid.ToWorld(piece.start.x, piece.start.y);
                const TownPoint b = grid.ToWorld(piece.end.x, piece.end.y);
                MapRoad road = {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                                static_cast<float>(b.y), 0.0f};
                // From the stored end points, so that a car following the heading meets the end.
                road.heading = Heading(road.x1, road.y1, road.x2, road.y2);
                map.roads.push_back(road);
                map.roadEnd.push_back(static_cast<uint32_t>(newIndex[piece.endNode]));
            }
        }
    }
};

} // namespace

void AddRoadGraph(const TownGrid& grid, MapFile& map) {
    GraphBuilder builder(grid);
    builder.AddAllLanes();
    builder.Write(map);
}
