// Times the driving scene at 1024 x 768 along a fixed path through the generated town,
// for shadows and motion blur each off and on, without and with the 64 traffic cars,
// against a floor: one plain pass over the same display lists with no lighting, fog,
// blending, accumulation, reflection or stencil work. The traffic is driven along the
// path beforehand by its own logic, at the pace of a car driving the path, and each
// view is drawn with the cars where they were then. Prints the frame times, the
// triangles submitted per frame, the driving logic's share of the frame, whether the
// goals are met, and the peak memory.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "game/app/Frame.h"
#include "game/car/CollisionQuery.h"
#include "game/traffic/Traffic.h"
#include "game/town/Lighting.h"
#include "game/app/Screens.h"
#include "game/shared/Settings.h"
#include "support/BoxRecorder.h"
#include "support/DrivingLogicTiming.h"
#include "support/GameDataSet.h"
#include "support/GlContext.h"
#include "support/RoadViews.h"

namespace {

struct Result {
    double meanMs = 0, worstMs = 0, trianglesPerFrame = 0;
};

const float pathSpeed = 15.0f; // metres per second of the car the views follow
const float logicStep = 1.0f / 60;

// What the drawing reads of a traffic car.
struct CarPose {
    bool active;
    float pos[3];
    float heading, steer, wheelSpin;
    KCarDesc* desc;
    KModel* bodyModel;
    KModel* wheelModel;
};
typedef std::vector<CarPose> TrafficPoses;

TrafficPoses Snapshot() {
    TrafficPoses poses;
    for (int i = 0; i < traffic.count; ++i) {
        const KAiCar& c = traffic.cars[i];
        poses.push_back({c.active, {c.pos[0], c.pos[1], c.pos[2]}, c.heading, c.steer, c.wheelSpin, c.desc, c.bodyModel,
                         c.wheelModel});
    }
    return poses;
}

void Apply(const TrafficPoses& poses) {
    for (size_t i = 0; i < poses.size(); ++i) {
        KAiCar& c = traffic.cars[i];
        const CarPose& p = poses[i];
        c.active = p.active;
        for (int a = 0; a < 3; ++a) c.pos[a] = p.pos[a];
        c.heading = p.heading;
        c.steer = p.steer;
        c.wheelSpin = p.wheelSpin;
        c.desc = p.desc;
        c.bodyModel = p.bodyModel;
        c.wheelModel = p.wheelModel;
    }
}

// The traffic's part of the driving logic: its drive, its collision test and its commit.
void RunTrafficLogic() {
    traffic.Update();
    collisionQuery.TestTraffic(traffic);
    traffic.PostUpdate();
}

// A minute of traffic around the start, then the path at pathSpeed: the cars where they
// are at each view.
std::vector<TrafficPoses> DriveTrafficAlong(const std::vector<RoadView>& path, float viewStep) {
    frameTime = logicStep;
    ShowView(path.front());
    for (int f = 0; f < 60 * 60; ++f) RunTrafficLogic();
    std::vector<TrafficPoses> poses;
    const int framesPerView = static_cast<int>(viewStep / pathSpeed / logicStep + 0.5f);
    for (const RoadView& view : path) {
        ShowView(view);
        for (int f = 0; f < framesPerView; ++f) RunTrafficLogic();
        poses.push_back(Snapshot());
    }
    return poses;
}

const std::vector<TrafficPoses>* viewPoses = nullptr; // the traffic at each view, or none

void ShowViewWithTraffic(const std::vector<RoadView>& path, size_t k) {
    ShowView(path[k]);
    if (viewPoses) Apply((*viewPoses)[k]);
}

// The traffic drawn as the floor draws the scenery: plain textured lists, no reflection.
void DrawTrafficPlainly() {
    const bool reflection = multiTexture;
    multiTexture = false;
    traffic.Draw();
    multiTexture = reflection;
}

// The environment, the ground and the visible cells' models at the levels the scene
// uses, drawn once, with only what the lists need.
void DrawFloorPass() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 1.3333333333333333, 1.0, 4000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const double yaw = cameraYaw / 57.29577951308232, pitch = cameraPitch / 57.29577951308232;
    gluLookAt(cameraX, cameraY, cameraZ, cameraX - std::sin(yaw) * std::sin(pitch),
              cameraY + std::cos(yaw) * std::sin(pitch), cameraZ - std::cos(pitch), 0, 0, 1);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor4fv(white);
    glDisable(GL_DEPTH_TEST);
    gameMap.DrawEnvironment();
    glEnable(GL_DEPTH_TEST);
    for (uint32_t k = 0; k < visibleCellCount; ++k) glCallList(gameMap.cellLists[visibleCells[k]]);
    gameMap.DrawVisibleCells();
    DrawTrafficPlainly();
}

double CountTriangles(const std::vector<RoadView>& path, const std::function<void()>& draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    double total = 0;
    for (size_t k = 0; k < path.size(); ++k) {
        ShowViewWithTraffic(path, k);
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        draw();
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint count = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
        total += count;
    }
    glDeleteQueries(1, &query);
    return total / path.size();
}

Result Measure(const GlContext& gl, const std::vector<RoadView>& path, const std::function<void()>& draw) {
    Result result;
    result.trianglesPerFrame = CountTriangles(path, draw);
    // The first frames of a new state combination build llvmpipe's code; keep them out.
    for (int i = 0; i < 3; ++i) draw();
    glFinish();
    double total = 0;
    for (size_t k = 0; k < path.size(); ++k) {
        ShowViewWithTraffic(path, k);
        BuildShadowMatrix(lightPos, shadowMatrix);
        const auto start = std::chrono::steady_clock::now();
        draw();
        SwapBuffers(gl.Dc());
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        result.worstMs = std::max(result.worstMs, ms);
    }
    result.meanMs = total / path.size();
    return result;
}

void Print(const char* name, const Result& r, const Result& floor) {
    const double perTriangle = (r.meanMs / r.trianglesPerFrame) / (floor.meanMs / floor.trianglesPerFrame);
    std::printf("%-26s mean %7.2f ms  worst %7.2f ms  %6.1f fps  %8.0f triangles/frame  %.2f x floor per triangle\n",
                name, r.meanMs, r.worstMs, 1000.0 / r.meanMs, r.trianglesPerFrame, perTriangle);
}

} // namespace

struct SceneResults {
    Result floor, full;
    double plainSceneMs = 0;
};

// The floor and the four combinations of shadows and motion blur.
SceneResults MeasureScenes(const GlContext& gl, const std::vector<RoadView>& path) {
    SceneResults results;
    results.floor = Measure(gl, path, DrawFloorPass);
    Print("floor (one plain pass)", results.floor, results.floor);
    struct Config {
        const char* name;
        bool shadows, blur;
    } configs[] = {{"scene", false, false},
                   {"scene + shadows", true, false},
                   {"scene + blur", false, true},
                   {"scene + shadows + blur", true, true}};
    for (const Config& c : configs) {
        settings.seseliai = c.shadows;
        settings.motionBlur = c.blur;
        const Result result = Measure(gl, path, DrawDrivingScene);
        if (!c.shadows && !c.blur) results.plainSceneMs = result.meanMs;
        if (c.shadows && c.blur) results.full = result;
        Print(c.name, result, results.floor);
    }
    return results;
}

int main() {
    GlContext gl(1024, 768, 24, 64);
    if (!gl.Ready()) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    BoxRecorder boxes;
    if (!LoadGameDataSet()) {
        std::fprintf(stderr, "the map did not load\n");
        return 1;
    }
    const float viewStep = 5.0f;
    const std::vector<RoadView> path = ViewsAlongRoads(2, 300, viewStep);
    std::printf("\n%zu frames along the roads from road 2, 1024 x 768, best quality\n", path.size());

    const double environment = CountTriangles(path, [] { gameMap.DrawEnvironment(); });
    const double ground = CountTriangles(path, [] {
        for (uint32_t k = 0; k < visibleCellCount; ++k) glCallList(gameMap.cellLists[visibleCells[k]]);
    });
    const double scenery = CountTriangles(path, [] { gameMap.DrawVisibleCells(); });
    std::printf("one world draw: environment %.0f, ground %.0f, parked cars and objects %.0f triangles\n", environment,
                ground, scenery);
    std::printf("\nwithout traffic\n");
    MeasureScenes(gl, path);

    traffic.count = 64;
    const std::vector<TrafficPoses> poses = DriveTrafficAlong(path, viewStep);
    const TrafficPoses last = poses.back();
    viewPoses = &poses;
    const double carTriangles = CountTriangles(path, [] { traffic.Draw(); });
    std::printf("\nwith %d traffic cars (%.0f triangles of them per world draw)\n", traffic.count, carTriangles);
    const SceneResults withTraffic = MeasureScenes(gl, path);
    viewPoses = nullptr;
    Apply(last);

    const double logicMs = MeanDrivingLogicMs(6000);
    ReleaseDrivingLogicTiming();
    const int cars = traffic.count;
    traffic.ReleaseAll();
    const double logicAloneMs = MeanDrivingLogicMs(6000);
    std::printf("\ndriving logic step (%d cars' update, collision tests, post-update, the player and the camera) mean "
                "%.4f ms: %.2f %% of the full scene frame, %.2f %% of the plain scene frame; without traffic %.4f ms\n",
                cars, logicMs, 100.0 * logicMs / withTraffic.full.meanMs, 100.0 * logicMs / withTraffic.plainSceneMs,
                logicAloneMs);
    const double fps = 1000.0 / withTraffic.full.meanMs;
    const double perTriangle = (withTraffic.full.meanMs / withTraffic.full.trianglesPerFrame) /
                               (withTraffic.floor.meanMs / withTraffic.floor.trianglesPerFrame);
    std::printf("goals, full best-quality scene with the traffic: %.1f fps (above 30: %s), %.2f x the floor per triangle "
                "(within 1.5: %s), logic %.2f %% (below 2: %s)\n",
                fps, fps > 30 ? "met" : "MISSED", perTriangle, perTriangle <= 1.5 ? "met" : "MISSED",
                100.0 * logicMs / withTraffic.full.meanMs, logicMs / withTraffic.full.meanMs < 0.02 ? "met" : "MISSED");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    for (const RecordedBox& box : boxes.boxes()) std::printf("box: %s: %s\n", box.caption.c_str(), box.text.c_str());
    FreeGameDataSet();
    return boxes.boxes().empty() ? 0 : 1;
}
