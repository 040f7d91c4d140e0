// The traffic's draws into the GL recorder: the level of detail by the distance from the
// player, the reflection layer at best quality, the coarse shadow casters near the
// player, the blob shadows, and cars out of the camera's view left out.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "engine/GameValues.h"
#include "game/car/Camera.h"
#include "game/shared/CameraValues.h"
#include "game/shared/CarResources.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/TrafficTown.h"

namespace {

void APIENTRY RecordActiveTexture(GLenum unit) { RecordGlCall("glActiveTexture", {static_cast<double>(unit)}); }

const double body = 300, wheel = 400; // the models' first lists

// Cars ahead of a camera at (0, -20) looking along +y: near, middle and far from the
// player at the origin, and one behind the camera.
class TrafficDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        models.models[TrafficTown::body].listBase = static_cast<GLuint>(body);
        models.models[TrafficTown::wheel].listBase = static_cast<GLuint>(wheel);
        KCarDesc& desc = carDescs.descs[1];
        desc.texture = 55;
        desc.shadowTexture = 66;
        const float ys[] = {50.0f, 200.0f, 400.0f, -100.0f};
        traffic.count = 4;
        for (int i = 0; i < 4; ++i) {
            KAiCar& car = traffic.cars[i];
            car.active = true;
            car.desc = &desc;
            car.bodyModel = &models.models[TrafficTown::body];
            car.wheelModel = &models.models[TrafficTown::wheel];
            car.pos[1] = ys[i];
        }
        lodNear2 = 130.0f * 130.0f;
        lodFar2 = 300.0f * 300.0f;
        cameraX = 0.0f;
        cameraY = -20.0f;
        lookAtX = 0.0f;
        lookAtY = -10.0f;
        cameraYaw = 0.0f;
        cameraPitch = 85.0f;
        multiTexture = false;
    }
    void TearDown() override {
        for (KAiCar& car : traffic.cars) car.active = false;
        multiTexture = false;
        activeTextureFn = nullptr;
        envMapTexture = 0;
    }
    BoxRecorder boxes;
    TrafficTown town;
};

TEST_F(TrafficDrawTest, EachCarInViewIsDrawnAtItsLevelOfDetail) {
    GlRecorder gl;
    traffic.Draw();
    EXPECT_EQ(gl.Count("glCallList", {body + 0}), 1u) << "the near car";
    EXPECT_EQ(gl.Count("glCallList", {wheel + 0}), 4u);
    EXPECT_EQ(gl.Count("glCallList", {body + 1}), 1u) << "the middle one";
    EXPECT_EQ(gl.Count("glCallList", {wheel + 1}), 4u);
    EXPECT_EQ(gl.Count("glCallList", {body + 2}), 1u) << "the far one, without wheels";
    EXPECT_EQ(gl.Count("glCallList", {wheel + 2}), 0u);
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 55}), 3u);
    EXPECT_EQ(gl.MatrixDepth(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TrafficDrawTest, ACarOutOfViewIsDrawnOnlyWhenTheViewIsFarFromLevel) {
    struct {
        float pitch;
        size_t nearBodies;
    } cases[] = {{85.0f, 1u}, {40.0f, 2u}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.pitch);
        cameraPitch = k.pitch;
        GlRecorder gl;
        traffic.Draw();
        EXPECT_EQ(gl.Count("glCallList", {body + 0}), k.nearBodies) << "the car behind the camera is near the player";
    }
}

// Views as the chase camera publishes them, along the axes (where its yaw rule names the
// opposite heading for -y and +x) and off them: the car straight ahead is drawn, the one
// straight behind is not.
TEST_F(TrafficDrawTest, TheCarAheadIsDrawnInEveryDirectionOfView) {
    struct {
        const char* what;
        float x, y;
    } views[] = {{"along -y", 0, -1}, {"along +x", 1, 0}, {"along +y", 0, 1}, {"along -x", -1, 0}, {"aslant", 0.6f, -0.8f}};
    traffic.count = 2;
    for (const auto& v : views) {
        SCOPED_TRACE(v.what);
        const float eye[3] = {5.0f, 5.0f, 3.0f};
        const float target[3] = {eye[0] + 10 * v.x, eye[1] + 10 * v.y, 2.0f}; // a little below level
        KCamera view;
        view.Follow(eye, target);
        view.Update();
        KAiCar& ahead = traffic.cars[0];
        KAiCar& behind = traffic.cars[1];
        ahead.pos[0] = eye[0] + 40 * v.x;
        ahead.pos[1] = eye[1] + 40 * v.y;
        behind.pos[0] = eye[0] - 40 * v.x;
        behind.pos[1] = eye[1] - 40 * v.y;
        GlRecorder gl;
        traffic.Draw();
        EXPECT_EQ(gl.Count("glCallList", {body + 0}), 1u) << "both are near the player";
        EXPECT_NE(gl.Find("glTranslatef", {ahead.pos[0], ahead.pos[1], ahead.pos[2]}), GlRecorder::npos)
            << "the car ahead";
        EXPECT_EQ(gl.Find("glTranslatef", {behind.pos[0], behind.pos[1], behind.pos[2]}), GlRecorder::npos)
            << "the car behind";
    }
}

// Only the near car gets the environment map on the second unit, which slides with the
// camera's yaw; unit 0 is active again after it.
TEST_F(TrafficDrawTest, TheNearCarReflectsTheEnvironmentAtBestQuality) {
    multiTexture = true;
    activeTextureFn = RecordActiveTexture;
    envMapTexture = 77;
    cameraYaw = 36.0f;
    traffic.cars[0].pos[0] = -10.0f; // still ahead after the turn
    GlRecorder gl;
    traffic.Draw();
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 77}), 1u);
    const size_t unit1 = gl.Find("glActiveTexture", {GL_TEXTURE1});
    ASSERT_NE(unit1, GlRecorder::npos);
    EXPECT_LT(unit1, gl.Find("glCallList", {body + 0}));
    EXPECT_NE(gl.Find("glTranslatef", {0.1f, 0.0f, 0.0f}, unit1), GlRecorder::npos);
    EXPECT_GT(gl.Find("glActiveTexture", {GL_TEXTURE0}, unit1), gl.Find("glCallList", {body + 0}));
}

TEST_F(TrafficDrawTest, CastersAndBlobShadowsKeepNearThePlayer) {
    GlRecorder gl;
    traffic.DrawShadowCasters();
    EXPECT_EQ(gl.Count("glCallList", {body + 1}), 1u) << "the near car's coarse body";
    EXPECT_EQ(gl.Count("glCallList", {wheel + 1}), 4u);
    EXPECT_EQ(gl.Count("glCallList", {body + 0}) + gl.Count("glCallList", {body + 2}), 0u);
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 55}), 0u) << "casters are drawn untextured";
    gl.Clear();
    traffic.DrawBlobShadows();
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 66}), 2u) << "the two cars within 130 of the player";
    EXPECT_EQ(gl.Count("glBegin", {GL_QUADS}), 2u);
    EXPECT_EQ(gl.MatrixDepth(), 0);
}

} // namespace
