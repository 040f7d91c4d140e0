// The generated town, read back through the game's own map reader, against every rule
// a playable town must keep: a road graph the traffic can drive for ever, lanes and
// turn arcs clear of scenery and parked cars, the player start and the mission zone
// where the game expects them, records in the cells of their positions, a ground
// without gaps or overlaps, walls that keep everyone on the map, and a scene small
// enough for software rendering. Needs the data set in the build output.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "game/town/Map.h"
#include "engine/ModelFile.h"
#include "game/town/MapMesh.h"

namespace {

const std::string dataset = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/";
const double pi = 3.14159265358979323846;
const float carHalfWidth = 1.0f; // the widest traffic car, with a little room

struct Outline {
    std::vector<std::array<float, 2>> points;
    float radius = 0;
    int triangles[KModel::levelCount] = {0, 0, 0};
};

Outline ReadOutline(const std::string& path) {
    KModel model;
    KModelLevels levels;
    ReadModelFile(path.c_str(), model, levels);
    Outline o;
    for (int k = 0; k < model.outlineCount; ++k) o.points.push_back({model.outline[k][0], model.outline[k][1]});
    o.radius = model.radius;
    for (int l = 0; l < KModel::levelCount; ++l) o.triangles[l] = levels.triangleCount[l];
    // Read without display lists, so the arrays are released here rather than by Destroy.
    delete[] model.outline;
    delete[] model.helpers;
    return o;
}

// A placed outline in world coordinates.
struct Obstacle {
    float x, y, radius;
    std::vector<std::array<float, 2>> world;
};

Obstacle Place(const Outline& o, float x, float y, float angle) {
    const double a = angle * pi / 180, c = std::cos(a), s = std::sin(a);
    Obstacle ob = {x, y, o.radius, {}};
    for (const auto& p : o.points) ob.world.push_back({float(p[0] * c - p[1] * s + x), float(p[0] * s + p[1] * c + y)});
    return ob;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

// Distance from a point to an outline, 0 inside it.
float DistanceTo(const Obstacle& ob, float x, float y) {
    bool inside = false;
    float best = 1e9f;
    const size_t n = ob.world.size();
    for (size_t k = 0; k < n; ++k) {
        const auto& a = ob.world[k];
        const auto& b = ob.world[(k + 1) % n];
        best = std::min(best, SegmentDistance(x, y, a[0], a[1], b[0], b[1]));
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1])) inside = !inside;
    }
    return inside && n >= 3 ? 0.0f : best;
}


float DirX(float h) { return float(-std::sin(h * pi / 180)); }
float DirY(float h) { return float(std::cos(h * pi / 180)); }

class TownRules : public ::testing::Test {
protected:
    static KMapMesh* map;
    static std::map<std::string, Outline> types;
    static Outline parkedCar; // the largest car body any parked car may get
    static std::vector<Obstacle> obstacles;
    static std::vector<std::vector<int>> obstaclesByCell;

    static void SetUpTestSuite() {
        map = new KMapMesh;
        try {
            map->ReadFile((dataset + "MAP/Alytus.MAP").c_str());
        } catch (const char* message) {
            FAIL() << "the town's map is refused: " << message;
        }
        for (uint32_t t = 0; t < map->typeCount; ++t) types[map->typeNames[t]] = ReadOutline(dataset + "modeliai/" + map->typeNames[t]);
        if (DIR* dir = opendir((dataset + "auto_modeliai").c_str())) {
            while (dirent* e = readdir(dir)) {
                const std::string name = e->d_name;
                if (name.size() < 4 || name.substr(name.size() - 4) != ".3DO") continue;
                const Outline o = ReadOutline(dataset + "auto_modeliai/" + name);
                if (o.points.size() >= 3 && o.radius > parkedCar.radius) parkedCar = o;
            }
            closedir(dir);
        }
        obstaclesByCell.assign(KMapMesh::cellCount, {});
        for (uint32_t i = 0; i < map->objectCount; ++i) {
            const KMapObject& o = map->objects[i];
            obstacles.push_back(Place(types[map->typeNames[o.type]], o.x, o.y, o.angle));
        }
        for (uint32_t i = 0; i < map->parkedCount; ++i)
            obstacles.push_back(Place(parkedCar, map->parkedCars[i].x, map->parkedCars[i].y, map->parkedCars[i].angle));
        for (size_t k = 0; k < obstacles.size(); ++k) {
            const int cell = KMapMesh::CellOf(obstacles[k].x, obstacles[k].y);
            if (cell >= 0) obstaclesByCell[cell].push_back(static_cast<int>(k));
        }
    }

    static void TearDownTestSuite() {
        map->Free(); // records release their arrays only through Free
        delete map;
        map = nullptr;
    }

    // The nearest obstacle outline to a point, looking in its cell and the 8 around it.
    static float Clearance(float x, float y) {
        float best = 1e9f;
        const int col = int((x + 2000) / 250), row = int((y + 2000) / 250);
        for (int r = row - 1; r <= row + 1; ++r)
            for (int c = col - 1; c <= col + 1; ++c) {
                if (r < 0 || c < 0 || r > 15 || c > 15) continue;
                for (int k : obstaclesByCell[r * 16 + c]) {
                    const Obstacle& ob = obstacles[k];
                    if (std::hypot(ob.x - x, ob.y - y) - ob.radius > best) continue;
                    best = std::min(best, DistanceTo(ob, x, y));
                }
            }
        return best;
    }

    static std::vector<uint32_t> FirstRoads() {
        std::vector<uint32_t> first(map->intersectionCount, 0);
        for (uint32_t i = 1; i < map->intersectionCount; ++i) first[i] = first[i - 1] + map->roadsPerIntersection[i - 1];
        return first;
    }

    // The roads a traffic car may take after road r, as it picks them.
    static std::vector<uint32_t> NextRoads(uint32_t r) {
        static const std::vector<uint32_t> first = FirstRoads();
        const uint32_t end = map->roadEnd[r], n = map->roadsPerIntersection[end];
        std::vector<uint32_t> next;
        for (uint32_t k = first[end]; k < first[end] + n; ++k)
            if (n == 1 || std::fabs(AngleDiff(map->roads[r].heading, map->roads[k].heading)) <= 150) next.push_back(k);
        return next;
    }
};

KMapMesh* TownRules::map = nullptr;
std::map<std::string, Outline> TownRules::types;
Outline TownRules::parkedCar;
std::vector<Obstacle> TownRules::obstacles;
std::vector<std::vector<int>> TownRules::obstaclesByCell;

TEST_F(TownRules, RoadTablesAddUpAndHeadingsFollowTheEndPoints) {
    ASSERT_GE(map->roadCount, 5u);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < map->intersectionCount; ++i) sum += map->roadsPerIntersection[i];
    EXPECT_EQ(sum, map->roadCount);
    for (uint32_t r = 0; r < map->roadCount; ++r) {
        const KRoad& road = map->roads[r];
        ASSERT_LT(map->roadEnd[r], map->intersectionCount);
        // A car checks its end's lock 15 before it: a shorter road would be entered unchecked.
        EXPECT_GE(Distance2D(road.x1, road.y1, road.x2, road.y2), 15.0f) << "road " << r;
        EXPECT_NEAR(road.heading, Heading(road.x1, road.y1, road.x2, road.y2), 1e-3) << "road " << r;
        // Comfortably off both axes: the road lines' slopes stay finite and moderate.
        const double offAxis = std::fabs(std::fmod(std::fabs(road.heading), 90.0));
        EXPECT_GT(std::min(offAxis, 90 - offAxis), 10.0) << "road " << r << " heading " << road.heading;
        // A car following the stored heading from the start meets the end within the
        // distance at which it starts its turn.
        const float length = Distance2D(road.x1, road.y1, road.x2, road.y2);
        EXPECT_LT(Distance2D(road.x1 + DirX(road.heading) * length, road.y1 + DirY(road.heading) * length, road.x2, road.y2),
                  0.1f)
            << "road " << r;
    }
}

TEST_F(TownRules, EveryArrivalHasAnExitAndEveryTurnFitsItsArc) {
    for (uint32_t a = 0; a < map->roadCount; ++a) {
        const std::vector<uint32_t> next = NextRoads(a);
        ASSERT_FALSE(next.empty()) << "road " << a << " leads into a dead end";
        const KRoad& A = map->roads[a];
        for (uint32_t b : next) {
            const KRoad& B = map->roads[b];
            const float turn = AngleDiff(A.heading, B.heading);
            SCOPED_TRACE(testing::Message() << "road " << a << " into road " << b << ", turn " << turn);
            EXPECT_LT(std::fabs(turn), 150.0f) << "a U-turn as the only exit";
            EXPECT_LT(Distance2D(A.x2, A.y2, B.x1, B.y1), 40.0f) << "the next road starts far from this one's end";
            if (std::fabs(turn) <= 10) {
                const float ahead = (B.x1 - A.x2) * DirX(A.heading) + (B.y1 - A.y2) * DirY(A.heading);
                EXPECT_GT(ahead, 0.2f) << "the straight continuation starts behind the end";
                continue;
            }
            const double sum = std::fmod(std::fabs(double(A.heading) + B.heading - 180), 360.0);
            EXPECT_GT(std::min(sum, 360 - sum), 20.0) << "the turn's bisector would be vertical";
            float exit[3];
            const KTurnArc arc = ComputeTurnArc(exit, A, LineOfRoad(A), B, LineOfRoad(B));
            const float e = exit[2];
            // The corner P lies on road A's line, e beyond its end.
            const float px = A.x2 + DirX(A.heading) * e, py = A.y2 + DirY(A.heading) * e;
            const float lb = LineOfRoad(B).slope * px + LineOfRoad(B).intercept;
            EXPECT_NEAR(py, lb, 0.05f) << "the corner is behind road A's end";
            EXPECT_NEAR(Distance2D(exit[0], exit[1], B.x1, B.y1), 0.0f, 0.05f) << "B does not start where the arc ends";
            const float beforeEnd = (B.x2 - exit[0]) * DirX(B.heading) + (B.y2 - exit[1]) * DirY(B.heading);
            EXPECT_GT(beforeEnd, 10.0f);
            EXPECT_TRUE(std::isfinite(arc.radius) && arc.radius > 3.0f) << "radius " << arc.radius;
        }
    }
}

TEST_F(TownRules, EveryRoadIsReachableFromEveryOther) {
    std::vector<std::vector<uint32_t>> back(map->roadCount);
    for (uint32_t r = 0; r < map->roadCount; ++r)
        for (uint32_t n : NextRoads(r)) back[n].push_back(r);
    for (bool forwards : {true, false}) {
        std::vector<bool> seen(map->roadCount, false);
        std::queue<uint32_t> open;
        open.push(0);
        seen[0] = true;
        size_t count = 1;
        while (!open.empty()) {
            const uint32_t r = open.front();
            open.pop();
            for (uint32_t n : forwards ? NextRoads(r) : back[r])
                if (!seen[n]) {
                    seen[n] = true;
                    ++count;
                    open.push(n);
                }
        }
        EXPECT_EQ(count, map->roadCount) << (forwards ? "from road 0" : "back to road 0");
    }
}

TEST_F(TownRules, TrafficFindsEnoughStartsAroundAnyRoad) {
    // Wherever the player stands on a road, looking along it, 64 cars find starts 350
    // to 700 from the point 200 ahead, none farther than 700 from the player (where a
    // car would be moved again at once), and with room to spare.
    int fewest = 1 << 30;
    for (uint32_t at = 0; at < map->roadCount; ++at) {
        const float px = map->roads[at].x2, py = map->roads[at].y2;
        const float lx = px + DirX(map->roads[at].heading) * 200, ly = py + DirY(map->roads[at].heading) * 200;
        int starts = 0;
        for (uint32_t r = 0; r < map->roadCount; ++r) {
            const float d2 = DistanceSq2D(map->roads[r].x1, map->roads[r].y1, lx, ly);
            starts += d2 > 350.0f * 350.0f && d2 < 700.0f * 700.0f &&
                      DistanceSq2D(map->roads[r].x1, map->roads[r].y1, px, py) <= 700.0f * 700.0f;
        }
        fewest = std::min(fewest, starts);
        EXPECT_GE(starts, 80) << "around the end of road " << at;
    }
    RecordProperty("fewestStarts", fewest);
}

TEST_F(TownRules, RoadStartsLieApartAndAwayFromTheWaitingCars) {
    // A start within 10 of another car's start is refused while that car stands on it;
    // inactive cars wait at (-10, 3).
    for (uint32_t a = 0; a < map->roadCount; ++a) {
        EXPECT_GT(Distance2D(map->roads[a].x1, map->roads[a].y1, -10.0f, 3.0f), 10.0f) << "road " << a;
        for (uint32_t b = a + 1; b < map->roadCount; ++b)
            ASSERT_GE(Distance2D(map->roads[a].x1, map->roads[a].y1, map->roads[b].x1, map->roads[b].y1), 10.0f)
                << "roads " << a << " and " << b;
    }
}

TEST_F(TownRules, LanesAndTurnArcsAreClearOfObjectsAndParkedCars) {
    const float needed = carHalfWidth + 0.3f;
    for (uint32_t a = 0; a < map->roadCount; ++a) {
        const KRoad& A = map->roads[a];
        const float length = Distance2D(A.x1, A.y1, A.x2, A.y2);
        for (float t = 0; t <= length; t += 1.0f) {
            const float x = A.x1 + DirX(A.heading) * t, y = A.y1 + DirY(A.heading) * t;
            ASSERT_GE(Clearance(x, y), needed) << "road " << a << " at " << x << ", " << y;
        }
        for (uint32_t b : NextRoads(a)) { // the way through the crossing
            const KRoad& B = map->roads[b];
            float exit[3];
            if (std::fabs(AngleDiff(A.heading, B.heading)) <= 10) {
                for (float t = 0; t <= 1; t += 0.05f)
                    ASSERT_GE(Clearance(A.x2 + (B.x1 - A.x2) * t, A.y2 + (B.y1 - A.y2) * t), needed) << a << " to " << b;
                continue;
            }
            const KTurnArc arc = ComputeTurnArc(exit, A, LineOfRoad(A), B, LineOfRoad(B));
            const double a0 = std::atan2(A.y2 - arc.centreY, A.x2 - arc.centreX);
            double sweep = std::atan2(exit[1] - arc.centreY, exit[0] - arc.centreX) - a0;
            while (sweep > pi) sweep -= 2 * pi;
            while (sweep < -pi) sweep += 2 * pi;
            for (int k = 0; k <= 20; ++k) {
                const double an = a0 + sweep * k / 20;
                ASSERT_GE(Clearance(float(arc.centreX + arc.radius * std::cos(an)), float(arc.centreY + arc.radius * std::sin(an))),
                          needed)
                    << "the turn from road " << a << " into road " << b;
            }
        }
    }
}

TEST_F(TownRules, PlayerStartsClearOnALaneAndReachesTheMissionZoneSoon) {
    const KRoad& two = map->roads[2];
    const KRoad& four = map->roads[4];
    EXPECT_NEAR(AngleDiff(two.heading, four.heading), 0.0f, 1.0f) << "the player would face off the lane";
    EXPECT_GE(Clearance(two.x2, two.y2), 5.0f);
    // The mission zone (radius 15) lies on a lane, and the way to it is short.
    const float zoneX = -1359, zoneY = 206;
    std::vector<float> distance(map->roadCount, 1e9f);
    using Item = std::pair<float, uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (uint32_t n : NextRoads(2)) open.push({distance[n] = Distance2D(two.x2, two.y2, map->roads[n].x1, map->roads[n].y1), n});
    float best = 1e9f;
    while (!open.empty()) {
        const auto [d, r] = open.top();
        open.pop();
        if (d > distance[r]) continue;
        const KRoad& road = map->roads[r];
        const float near = SegmentDistance(zoneX, zoneY, road.x1, road.y1, road.x2, road.y2);
        if (near < 5) best = std::min(best, d + Distance2D(road.x1, road.y1, zoneX, zoneY));
        const float end = d + Distance2D(road.x1, road.y1, road.x2, road.y2);
        for (uint32_t n : NextRoads(r)) {
            const float via = end + Distance2D(road.x2, road.y2, map->roads[n].x1, map->roads[n].y1);
            if (via < distance[n]) open.push({distance[n] = via, n});
        }
    }
    EXPECT_LT(best, 500.0f) << "metres of road from the start to the mission zone";
}

TEST_F(TownRules, RecordsLieInTheCellsTheyAreFiledUnder) {
    for (int c = 0; c < KMapMesh::cellCount; ++c) {
        for (uint32_t i = map->cellFirstObject[c]; i < map->cellFirstObject[c] + map->cellObjectCount[c]; ++i) {
            const KMapObject& o = map->objects[i];
            ASSERT_EQ(KMapMesh::CellOf(o.x, o.y), c) << "object " << i;
            ASSERT_LT(o.type, int32_t(map->typeCount));
            // The collision tester looks at most one cell beyond: outlines stay near their cell.
            const float cx = -2000 + (c % 16) * 250.0f, cy = -2000 + (c / 16) * 250.0f;
            const float beyond = std::max({cx - o.x, o.x - cx - 250, cy - o.y, o.y - cy - 250, 0.0f});
            EXPECT_LT(beyond + types[map->typeNames[o.type]].radius, 120.0f);
        }
        for (uint32_t i = map->cellFirstParked[c]; i < map->cellFirstParked[c] + map->cellParkedCount[c]; ++i)
            ASSERT_EQ(KMapMesh::CellOf(map->parkedCars[i].x, map->parkedCars[i].y), c) << "parked car " << i;
        const float x0 = -2000 + (c % 16) * 250.0f, y0 = -2000 + (c / 16) * 250.0f;
        for (uint32_t i = map->cellFirstTriangle[c]; i < map->cellFirstTriangle[c] + map->cellTriangleCount[c]; ++i)
            for (int32_t v : {map->triangles[i].vertex0, map->triangles[i].vertex1, map->triangles[i].vertex2}) {
                const KVertex& p = map->vertices[v];
                ASSERT_TRUE(p.x >= x0 - 1e-3f && p.x <= x0 + 250 + 1e-3f && p.y >= y0 - 1e-3f && p.y <= y0 + 250 + 1e-3f)
                    << "triangle " << i << " leaves cell " << c;
            }
    }
}

TEST_F(TownRules, NamesResolveToFilesOfTheDataSet) {
    for (uint32_t t = 0; t < map->typeCount; ++t)
        EXPECT_FALSE(types[map->typeNames[t]].points.empty()) << map->typeNames[t] << " has no outline";
    for (uint32_t t = 0; t < map->textureCount; ++t) {
        FILE* f = std::fopen((dataset + "teksturos/" + map->textureNames[t]).c_str(), "rb");
        EXPECT_NE(f, nullptr) << map->textureNames[t];
        if (f) std::fclose(f);
    }
    EXPECT_GE(parkedCar.points.size(), 3u);
}

TEST_F(TownRules, GroundCoversEveryCellOnceFacingUp) {
    for (uint32_t v = 0; v < map->vertexCount; ++v) {
        const KVertex& p = map->vertices[v];
        ASSERT_TRUE(p.z == 0 && p.nx == 0 && p.ny == 0 && p.nz == 1) << "vertex " << v;
    }
    for (int c = 0; c < KMapMesh::cellCount; ++c) {
        double area = 0;
        for (uint32_t i = map->cellFirstTriangle[c]; i < map->cellFirstTriangle[c] + map->cellTriangleCount[c]; ++i) {
            const KMapTriangle& t = map->triangles[i];
            const KVertex &a = map->vertices[t.vertex0], &b = map->vertices[t.vertex1], &d = map->vertices[t.vertex2];
            const double twice = (double(b.x) - a.x) * (double(d.y) - a.y) - (double(b.y) - a.y) * (double(d.x) - a.x);
            ASSERT_GT(twice, 0) << "triangle " << i << " is not counter-clockwise seen from above";
            area += twice / 2;
        }
        // Triangles inside the cell whose areas add up to the cell's neither overlap nor leave a gap.
        EXPECT_NEAR(area, 250.0 * 250.0, 1.0) << "cell " << c;
    }
}

TEST_F(TownRules, WallsKeepEveryCarInsideTheMap) {
    // Flood the map from the player's start on a 1 m raster, stopping where a car's
    // half width would touch an outline: nothing outside the town may be reached.
    const int size = 4000;
    std::vector<uint8_t> blocked(size_t(size) * size, 0);
    for (const Obstacle& ob : obstacles) {
        const int x0 = std::max(0, int(ob.x + 2000 - ob.radius - 2)), x1 = std::min(size - 1, int(ob.x + 2000 + ob.radius + 2));
        const int y0 = std::max(0, int(ob.y + 2000 - ob.radius - 2)), y1 = std::min(size - 1, int(ob.y + 2000 + ob.radius + 2));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (DistanceTo(ob, x - 2000 + 0.5f, y - 2000 + 0.5f) < 0.8f) blocked[size_t(y) * size + x] = 1;
    }
    std::vector<int> open = {int(map->roads[2].y2 + 2000) * size + int(map->roads[2].x2 + 2000)};
    ASSERT_FALSE(blocked[open[0]]);
    blocked[open[0]] = 2;
    int nearestEdge = size;
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        const int x = at % size, y = at / size;
        nearestEdge = std::min({nearestEdge, x, y, size - 1 - x, size - 1 - y});
        for (int n : {at - 1, at + 1, at - size, at + size})
            if (n >= 0 && n < size * size && !blocked[n] && std::abs(n % size - x) <= 1) {
                blocked[n] = 2;
                open.push_back(n);
            }
    }
    EXPECT_GT(nearestEdge, 5) << "a car reaches the edge of the map";
    for (uint32_t r = 0; r < map->roadCount; ++r)
        EXPECT_EQ(blocked[size_t(map->roads[r].y1 + 2000) * size + size_t(map->roads[r].x1 + 2000)], 2) << "road " << r << " cannot be reached";
}

TEST_F(TownRules, VisibleSceneStaysWithinTheTriangleBudget) {
    // From the end of every road, the 3 x 3 cells around the point 200 ahead, drawn at
    // the best preset's levels of detail (130 m and 300 m from the player).
    const Outline& car = parkedCar;
    int worst = 0;
    std::string worstParts; // what the worst view is made of, for the report below
    for (uint32_t r = 0; r < map->roadCount; ++r) {
        // Per kind of thing: how many at each level and their triangles.
        std::map<std::string, std::array<int, 4>> parts;
        const float px = map->roads[r].x2, py = map->roads[r].y2;
        const float lx = px + DirX(map->roads[r].heading) * 200, ly = py + DirY(map->roads[r].heading) * 200;
        const int col = int((lx + 2000) / 250), row = int((ly + 2000) / 250);
        int total = 0;
        for (int rr = row - 1; rr <= row + 1; ++rr)
            for (int cc = col - 1; cc <= col + 1; ++cc) {
                if (rr < 0 || cc < 0 || rr > 15 || cc > 15) continue;
                const int c = rr * 16 + cc;
                total += int(map->cellTriangleCount[c]);
                parts["ground"][3] += int(map->cellTriangleCount[c]);
                const auto count = [&](const std::string& kind, int level, int triangles) {
                    parts[kind][level] += 1;
                    parts[kind][3] += triangles;
                    total += triangles;
                };
                const auto level = [&](float x, float y) {
                    const float d2 = DistanceSq2D(px, py, x, y);
                    return d2 < 16900 ? 0 : d2 < 90000 ? 1 : 2;
                };
                for (uint32_t i = map->cellFirstObject[c]; i < map->cellFirstObject[c] + map->cellObjectCount[c]; ++i) {
                    const std::string& name = map->typeNames[map->objects[i].type];
                    const int l = level(map->objects[i].x, map->objects[i].y);
                    count(name, l, types[name].triangles[l]);
                }
                for (uint32_t i = map->cellFirstParked[c]; i < map->cellFirstParked[c] + map->cellParkedCount[c]; ++i) {
                    const int l = level(map->parkedCars[i].x, map->parkedCars[i].y);
                    count("parked car", l, car.triangles[l]);
                }
            }
        if (total > worst) {
            worst = total;
            worstParts = "from the end of road " + std::to_string(r) + " (" + std::to_string(int(px)) + ", " +
                         std::to_string(int(py)) + "): " + std::to_string(total) + " triangles\n";
            for (const auto& [kind, n] : parts) {
                const auto each = [&](int l) {
                    const Outline& o = kind == "parked car" ? car : types[kind];
                    return std::to_string(n[l]) + " x " + std::to_string(o.triangles[l]);
                };
                worstParts += "  " + kind + ": ";
                if (kind != "ground") worstParts += each(0) + " near, " + each(1) + " middle, " + each(2) + " far, ";
                worstParts += std::to_string(n[3]) + " triangles\n";
            }
        }
    }
    RecordProperty("worstVisibleTriangles", worst);
    std::printf("worst view %s", worstParts.c_str());
    // The traffic and the player's car need the rest of the scene's 30 000.
    EXPECT_LE(worst, 22000);
}

} // namespace
