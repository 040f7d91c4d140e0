// Times the driving scene at 1024 x 768 along a fixed path through the generated town,
// for shadows and motion blur each off and on, against a floor: one plain pass over the
// same display lists with no lighting, fog, blending, accumulation or stencil work.
// Prints the frame times, the triangles submitted per frame and the peak memory.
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
}

double CountTriangles(const std::vector<RoadView>& path, const std::function<void()>& draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    double total = 0;
    for (const RoadView& view : path) {
        ShowView(view);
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
    for (const RoadView& view : path) {
        ShowView(view);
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
    const std::vector<RoadView> path = ViewsAlongRoads(2, 300, 5.0f);
    std::printf("\n%zu frames along the roads from road 2, 1024 x 768, best quality\n", path.size());

    const double environment = CountTriangles(path, [] { gameMap.DrawEnvironment(); });
    const double ground = CountTriangles(path, [] {
        for (uint32_t k = 0; k < visibleCellCount; ++k) glCallList(gameMap.cellLists[visibleCells[k]]);
    });
    const double scenery = CountTriangles(path, [] { gameMap.DrawVisibleCells(); });
    std::printf("one world draw: environment %.0f, ground %.0f, parked cars and objects %.0f triangles\n", environment,
                ground, scenery);
    const Result floor = Measure(gl, path, DrawFloorPass);
    Print("floor (one plain pass)", floor, floor);
    struct Config {
        const char* name;
        bool shadows, blur;
    } configs[] = {{"scene", false, false},
                   {"scene + shadows", true, false},
                   {"scene + blur", false, true},
                   {"scene + shadows + blur", true, true}};
    double sceneMs = 0.0;
    for (const Config& c : configs) {
        settings.seseliai = c.shadows;
        settings.motionBlur = c.blur;
        const Result result = Measure(gl, path, DrawDrivingScene);
        if (!c.shadows && !c.blur) sceneMs = result.meanMs;
        Print(c.name, result, floor);
    }
    const double logicMs = MeanDrivingLogicMs(6000);
    std::printf("driving logic step (physics, collisions, commit, camera) mean %.4f ms, %.2f %% of the scene frame "
                "(goal below 2 %%)\n",
                logicMs, 100.0 * logicMs / sceneMs);
    ReleaseDrivingLogicTiming();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory %.1f MB\n", usage.ru_maxrss / 1024.0);
    for (const RecordedBox& box : boxes.boxes()) std::printf("box: %s: %s\n", box.caption.c_str(), box.text.c_str());
    FreeGameDataSet();
    return boxes.boxes().empty() ? 0 : 1;
}
