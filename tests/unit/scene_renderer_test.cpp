/*
 * Tests DrawDrivingScene by recording the OpenGL calls it makes through GlRecorder, then checking
 * their counts and their positions in the call list. The checks cover the single clear, the
 * environment drawn around the eye with depth testing off, the ground lists of the visible cells,
 * scenery and cars, and the motion-blur accumulation steps. They also cover the two stencil shadow
 * passes, the 1024 by 768 heads-up pass and the message box for a bad model. The fixture builds a
 * small town with TinyTown and places the camera in shared globals. BoxRecorder collects any
 * message boxes, and "before" or "after" always means call order within one recorded frame.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <vector>

#include "engine/GameValues.h"
#include "game/shared/CameraValues.h"
#include "game/app/Frame.h"
#include "game/town/Lighting.h"
#include "game/town/Map.h"
#include "game/app/Screens.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"
#include "support/BoxRecorder.h"
#include "support/FixedCamera.h"
#include "support/GlRecorder.h"
#include "support/TinyTown.h"

namespace {

// A town of three visible cells around (100, 100), each with its own ground list, one
// object and one parked car near the player, so that every pass has something to draw.
class SceneRendererTest : public ::testing::Test {
protected:
    // settings is global, so both quality switches are turned off here and again in TearDown,
    // undoing the tests that turn them on.
    void SetUp() override {
        settings.motionBlur = false;
        settings.seseliai = false;
        here = KMapMesh::CellOf(100.0f, 100.0f);
        cells = {here, here + 1, here + 16};
        // Each visible cell gets its own ground list number, 5000 plus its cell index, so the
        // calls for different cells can be told apart.
        for (int c : cells) gameMap.cellLists[c] = GroundList(c);
        town.AddObject(100.0f, 100.0f);
        town.AddParkedCar(110.0f, 100.0f);
        playerX = playerY = 100.0f;
        const float eye[3] = {90.0f, 80.0f, 5.0f};
        const float target[3] = {95.0f, 88.66f, 3.26f}; // along yaw -30, pitch 80
        PlaceCamera(eye, target);
        TinyTown::SeeCells(cells);
    }
    void TearDown() override {
        settings.motionBlur = false;
        settings.seseliai = false;
    }

    // Ground list numbers start at 5000; the ordering test uses this to pick ground calls out from
    // all other lists.
    static unsigned GroundList(int cell) { return 5000u + static_cast<unsigned>(cell); }
    // The scenery object's list at a level. Level 0 is drawn in the world passes, and level 1 only
    // in the shadow passes.
    static double ObjectList(unsigned level) { return TinyTown::ListBase(TinyTown::scenery) + level; }

    std::vector<size_t> GroundCalls(const GlRecorder& gl, int cell) const {
        return gl.FindAll("glCallList", {static_cast<double>(GroundList(cell))});
    }

    BoxRecorder boxes;
    TinyTown town;
    int here = 0;
    std::vector<int> cells;
};

TEST_F(SceneRendererTest, WithoutMotionBlurNoAccumulationOperationIsIssued) {
    GlRecorder gl;
    DrawDrivingScene();
    EXPECT_EQ(gl.Count("glAccum"), 0u);
    // The frame starts with one clear of colour, depth and stencil together.
    EXPECT_EQ(gl.Count("glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT}), 1u);
    EXPECT_EQ(gl.Count("glClear"), 1u) << "the accumulation buffer keeps its history";
    EXPECT_EQ(gl.Count("glCallList", {ObjectList(0)}), 1u);
    // A normal frame shows no message box.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(SceneRendererTest, MotionBlurAccumulatesReturnsRedrawsTheWorldAndLoadsOncePerFrame) {
    settings.motionBlur = true;
    settings.seseliai = true;
    GlRecorder gl;
    DrawDrivingScene();
    const std::vector<GlCall> accum = gl.Named("glAccum");
    // GL_ACCUM adds 0.2 of this frame to what the last frame's GL_LOAD left, which is 0.8 of its
    // image. GL_RETURN at 1.0 therefore shows 0.8 old plus 0.2 new. The world is then drawn again
    // on top, and GL_LOAD keeps 0.8 of that for the next frame.
    ASSERT_EQ(accum.size(), 3u);
    EXPECT_EQ(accum[0].args, (std::vector<double>{GL_ACCUM, 0.2f}));
    EXPECT_EQ(accum[1].args, (std::vector<double>{GL_RETURN, 1.0f}));
    EXPECT_EQ(accum[2].args, (std::vector<double>{GL_LOAD, 0.8f}));
    const size_t returned = gl.Find("glAccum", {GL_RETURN});
    const size_t loaded = gl.Find("glAccum", {GL_LOAD});
    // The world once before and once between RETURN and LOAD; the environment only once.
    for (int c : cells) {
        const std::vector<size_t> ground = GroundCalls(gl, c);
        ASSERT_EQ(ground.size(), 2u);
        EXPECT_LT(ground[0], returned);
        EXPECT_GT(ground[1], returned);
        EXPECT_LT(ground[1], loaded);
    }
    // The scenery object at level 0 follows the same two-pass rule as the ground.
    const std::vector<size_t> objects = gl.FindAll("glCallList", {ObjectList(0)});
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_GT(objects[1], returned);
    EXPECT_LT(objects[1], loaded);
    // The environment comes before any glAccum call and is not redrawn between RETURN and LOAD.
    EXPECT_EQ(gl.Count("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::environment))}), 1u);
    EXPECT_LT(gl.Find("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::environment))}), gl.Find("glAccum"));
    // Blob shadows, projected shadows and the heads-up display come once, after LOAD.
    EXPECT_EQ(gl.Count("glBegin", {GL_QUADS}), 1u);
    EXPECT_GT(gl.Find("glBegin", {GL_QUADS}), loaded);
    EXPECT_EQ(gl.Count("glMultMatrixf"), 1u);
    EXPECT_GT(gl.Find("glMultMatrixf"), loaded);
    EXPECT_EQ(gl.Count("glOrtho"), 1u);
    EXPECT_GT(gl.Find("glOrtho"), loaded);
}

// Only list numbers of 5000 and above are ground. The expected order puts the cell at the player's
// position (100, 100) last, after its two neighbours, with each cell called exactly once.
TEST_F(SceneRendererTest, GroundOfTheLookAheadCellIsCalledLastAndEachCellOnce) {
    GlRecorder gl;
    DrawDrivingScene();
    std::vector<double> order;
    for (const GlCall& call : gl.Named("glCallList"))
        if (call.args[0] >= 5000) order.push_back(call.args[0]);
    const std::vector<double> expected = {1.0 * GroundList(here + 1), 1.0 * GroundList(here + 16), 1.0 * GroundList(here)};
    EXPECT_EQ(order, expected);
}

// With SetUp's defaults, no shadow matrix is applied and neither level 1 caster list, the object's
// or the parked car's, is called.
TEST_F(SceneRendererTest, WithoutShadowsTheStencilTestStaysOffAndNoCasterIsDrawn) {
    GlRecorder gl;
    DrawDrivingScene();
    EXPECT_EQ(gl.Count("glEnable", {GL_STENCIL_TEST}), 0u);
    EXPECT_EQ(gl.Count("glMultMatrixf"), 0u);
    EXPECT_EQ(gl.Count("glCallList", {ObjectList(1)}), 0u);
    EXPECT_EQ(gl.Count("glCallList", {TinyTown::ListBase(TinyTown::body) + 1.0}), 0u);
}

// Both passes draw the casters flattened by shadowMatrix inside the stencil test: the
// first only marks, the second colours each marked pixel once and clears its mark.
TEST_F(SceneRendererTest, ShadowsMarkThenColourTheCastersInsideTheStencilTest) {
    settings.seseliai = true;
    // BuildShadowMatrix fills shadowMatrix from lightPos, so the 16 values passed to glMultMatrixf
    // can be compared with it.
    BuildShadowMatrix(lightPos, shadowMatrix);
    GlRecorder gl;
    DrawDrivingScene();
    ASSERT_EQ(gl.Count("glEnable", {GL_STENCIL_TEST}), 1u);
    ASSERT_EQ(gl.Count("glDisable", {GL_STENCIL_TEST}), 1u);
    const size_t on = gl.Find("glEnable", {GL_STENCIL_TEST});
    const size_t off = gl.Find("glDisable", {GL_STENCIL_TEST});
    const size_t flatten = gl.Find("glMultMatrixf");
    EXPECT_EQ(gl.Calls()[flatten].args, std::vector<double>(shadowMatrix, shadowMatrix + 16));
    // The flattening is applied before the stencil test is turned on.
    EXPECT_LT(flatten, on);

    // In the marking pass, colour writes are off, and GL_ALWAYS with GL_REPLACE writes 1 into the
    // stencil wherever a caster lands. Each stencil step is expected directly after the previous
    // one.
    const size_t mark = gl.Find("glColorMask", {GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE}, on);
    EXPECT_EQ(gl.Find("glStencilFunc", {GL_ALWAYS, 1, 1}, mark), mark + 1);
    EXPECT_EQ(gl.Find("glStencilOp", {GL_KEEP, GL_KEEP, GL_REPLACE}, mark), mark + 2);
    // GL_EQUAL 1 with GL_ZERO on pass means a pixel covered by both the object and the car is
    // tinted black at alpha 0.8 by the first caster only. The second caster then fails the test
    // there.
    const size_t colour = gl.Find("glColorMask", {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE}, mark);
    EXPECT_EQ(gl.Find("glStencilFunc", {GL_EQUAL, 1, 1}, colour), colour + 1);
    EXPECT_EQ(gl.Find("glStencilOp", {GL_KEEP, GL_KEEP, GL_ZERO}, colour), colour + 2);
    EXPECT_EQ(gl.Find("glColor4fv", {0, 0, 0, 0.8f}, colour), colour + 3);
    ASSERT_LT(colour, off);

    // The same casters in each pass, at the caster level: the object at level 1, the
    // parked car's body at level 1.
    for (double list : {ObjectList(1), TinyTown::ListBase(TinyTown::body) + 1.0}) {
        const std::vector<size_t> drawn = gl.FindAll("glCallList", {list});
        ASSERT_EQ(drawn.size(), 2u) << list;
        EXPECT_GT(drawn[0], mark);
        EXPECT_LT(drawn[0], colour);
        EXPECT_GT(drawn[1], colour);
        EXPECT_LT(drawn[1], off);
    }
    // A depth of 0 means each matrix push had its pop.
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

TEST_F(SceneRendererTest, EnvironmentIsDrawnAroundTheEyeBeforeTheLitWorld) {
    GlRecorder gl;
    DrawDrivingScene();
    // A 45-degree field of view at 4:3 (1.3333), with the near plane at 1 and the far plane at
    // 4000.
    const size_t perspective = gl.Find("gluPerspective", {45.0, 1.3333333333333333, 1.0, 4000.0});
    const size_t look = gl.Find("gluLookAt", {90.0, 80.0, 5.0});
    const size_t depthOff = gl.Find("glDisable", {GL_DEPTH_TEST});
    const size_t environment = gl.Find("glCallList", {static_cast<double>(TinyTown::ListBase(TinyTown::environment))});
    const size_t depthOn = gl.Find("glEnable", {GL_DEPTH_TEST});
    const size_t light = gl.Find("glLightfv", {GL_LIGHT0, GL_POSITION, lightPos[0], lightPos[1], lightPos[2], lightPos[3]});
    const size_t ground = gl.Find("glCallList", {static_cast<double>(GroundList(here + 1))});
    EXPECT_LT(perspective, look);
    EXPECT_LT(look, depthOff);
    // With the depth test disabled, GL writes no depth for the environment, so it cannot hide the
    // world drawn after it.
    EXPECT_LT(depthOff, environment);
    EXPECT_LT(environment, depthOn);
    EXPECT_LT(depthOn, light);
    EXPECT_LT(light, ground);
    // The environment is translated to the eye position, so it moves with the camera. One call,
    // the texture bind, sits between the translate and the list call.
    EXPECT_EQ(gl.Find("glTranslatef", {90.0, 80.0, 5.0}), environment - 2) << "translate, bind, call";
    // Fog is on before the first ground list.
    EXPECT_LT(gl.Find("glEnable", {GL_FOG}), ground);
    // From the eye to the look-at point, up along +z.
    EXPECT_EQ(gl.Calls()[look].args, (std::vector<double>{90.0, 80.0, 5.0, 95.0, 88.66f, 3.26f, 0, 0, 1}));
}

// The chase camera behind a car heading along -y: its view direction has x exactly 0,
// where the yaw rule gives 0, the opposite heading. The scene must still look along -y.
TEST_F(SceneRendererTest, LooksFromTheEyeToTheLookAtPointWhereTheYawRuleFails) {
    const float mount[3] = {100.0f, 120.0f, 4.0f};
    const float ahead[3] = {100.0f, 100.0f, 1.0f};
    camera.Follow(mount, ahead);
    camera.Update();
    // These checks make sure the camera really is in the case this test is about.
    ASSERT_EQ(camera.dir[0], 0.0f);
    ASSERT_LT(camera.dir[1], 0.0f);
    GlRecorder gl;
    DrawDrivingScene();
    const std::vector<GlCall> looks = gl.Named("gluLookAt");
    ASSERT_EQ(looks.size(), 1u);
    // The look-at point is the camera target unchanged, with +z as up.
    EXPECT_EQ(looks[0].args, (std::vector<double>{100, 120, 4, 100, 100, 1, 0, 0, 1}));
    camera.StopFollowing();
}

TEST_F(SceneRendererTest, HeadsUpPassIsInA1024By768Space) {
    GlRecorder gl;
    DrawDrivingScene();
    // The origin is at the bottom left with y pointing up; near is 1 and far is -1.
    const size_t ortho = gl.Find("glOrtho", {0, 1024, 0, 768, 1, -1});
    ASSERT_NE(ortho, GlRecorder::npos);
    // The projection matrix is selected two calls before glOrtho, and the modelview matrix
    // directly after it.
    EXPECT_EQ(gl.Find("glMatrixMode", {GL_PROJECTION}, ortho - 2), ortho - 2);
    EXPECT_EQ(gl.Find("glMatrixMode", {GL_MODELVIEW}, ortho), ortho + 1);
    EXPECT_LT(ortho, gl.Find("glDisable", {GL_DEPTH_TEST}, ortho));
}

TEST_F(SceneRendererTest, BadEnvironmentModelShowsTheBoxAndTheRestIsDrawn) {
    // modelCount is one past TinyTown's last model, so it is a number with no model.
    environmentModel = TinyTown::modelCount;
    GlRecorder gl;
    DrawDrivingScene();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Klaida piesiant objekta: netinkamas numeris");
    // The rest of the frame still draws: the scenery object appears once and the matrix stack ends
    // balanced.
    EXPECT_EQ(gl.Count("glCallList", {ObjectList(0)}), 1u);
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

// A traffic car near the player, of a body of its own: drawn with the world (again
// through the accumulation buffer), its blob shadow in the blended pass, its coarse
// copy among the casters of both shadow passes.
TEST_F(SceneRendererTest, TrafficIsDrawnWithTheWorldTheBlendedPassAndTheShadows) {
    const int trafficBody = TinyTown::modelCount;
    // A copy of the parked car's body at the first free model number, given list base 7000. Its
    // lists, 7000 at level 0 and 7001 at level 1, can then be told apart from the parked car's.
    KModel& body = models.models[trafficBody];
    body = models.models[TinyTown::body];
    body.listBase = 7000;
    models.count = trafficBody + 1;
    KCarDesc desc = town.desc;
    desc.bodyModel = trafficBody;
    // Texture 99 marks where this car's blob shadow is bound.
    desc.shadowTexture = 99;
    KAiCar& car = traffic.cars[0];
    traffic.count = 1;
    car.active = true;
    // desc lives on this test's stack, so the car is deactivated and the traffic count cleared at
    // the end.
    car.desc = &desc;
    car.bodyModel = &body;
    car.wheelModel = &models.models[TinyTown::wheel];
    car.pos[0] = 105.0f;
    car.pos[1] = 95.0f;
    settings.motionBlur = true;
    settings.seseliai = true;
    GlRecorder gl;
    DrawDrivingScene();
    const size_t returned = gl.Find("glAccum", {GL_RETURN});
    const size_t loaded = gl.Find("glAccum", {GL_LOAD});
    // The full body list is drawn in both world passes: before RETURN, and between RETURN and
    // LOAD.
    const std::vector<size_t> near = gl.FindAll("glCallList", {7000});
    ASSERT_EQ(near.size(), 2u);
    EXPECT_LT(near[0], returned);
    EXPECT_GT(near[1], returned);
    EXPECT_LT(near[1], loaded);
    // The blended pass is taken to start at the first glDepthMask(GL_FALSE) after LOAD. The blob
    // shadow is bound inside it, before the stencil shadows begin.
    const size_t blended = gl.Find("glDepthMask", {GL_FALSE}, loaded);
    const size_t shadowBound = gl.Find("glBindTexture", {GL_TEXTURE_2D, 99});
    EXPECT_GT(shadowBound, blended);
    EXPECT_LT(shadowBound, gl.Find("glEnable", {GL_STENCIL_TEST}));
    // The level 1 list is the car's caster and is drawn once in each stencil pass.
    const std::vector<size_t> casters = gl.FindAll("glCallList", {7001});
    ASSERT_EQ(casters.size(), 2u);
    EXPECT_GT(casters[0], gl.Find("glEnable", {GL_STENCIL_TEST}));
    EXPECT_LT(casters[1], gl.Find("glDisable", {GL_STENCIL_TEST}));
    EXPECT_EQ(gl.MatrixDepth(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
    car.active = false;
    traffic.count = 0;
}

} // namespace
