#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/GameValues.h"
#include "game/shared/CameraValues.h"
#include "game/app/Frame.h"
#include "game/town/Lighting.h"
#include "game/town/Map.h"
#include "game/app/Screens.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"
#include "support/BoxRecorder.h"
#include "support/FixedCamera.h"
#include "support/GameState.h"
#include "support/GlContext.h"
#include "support/TinyTown.h"

namespace {

const int width = 320;
const int height = 240;

// A flat square of side 2 * half at height z, facing up.
void CompileSquare(unsigned list, float cx, float cy, float half, float z) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertex3f(cx - half, cy - half, z);
    glVertex3f(cx + half, cy - half, z);
    glVertex3f(cx + half, cy + half, z);
    glVertex3f(cx - half, cy + half, z);
    glEnd();
    glEndList();
}

// A pure blue wall 100 ahead (along +y) of the eye, facing it and drawn unlit, as the sky.
void CompileSky(unsigned list) {
    glNewList(list, GL_COMPILE);
    glDisable(GL_LIGHTING);
    glColor3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glVertex3f(-500.0f, 100.0f, -500.0f);
    glVertex3f(500.0f, 100.0f, -500.0f);
    glVertex3f(500.0f, 100.0f, 500.0f);
    glVertex3f(-500.0f, 100.0f, 500.0f);
    glEnd();
    glEndList();
}

// Ground, sky and scenery lists for the tiny town, in a context with stencil and an
// accumulation buffer, with the game's fixed GL state.
class SceneRendererPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready());
        ResetGameGlobals();
        textureMinFilter = GL_LINEAR;
        InitGLState();
        settings.motionBlur = false;
        settings.seseliai = false;
        BuildShadowMatrix(lightPos, shadowMatrix);
        for (int level = 0; level < 3; ++level) {
            glNewList(TinyTown::ListBase(TinyTown::environment) + level, GL_COMPILE);
            glEndList();
            CompileSquare(TinyTown::ListBase(TinyTown::scenery) + level, 0.0f, 0.0f, 2.0f, 9.0f);
        }
        cell = KMapMesh::CellOf(7.0f, 1.0f);
        gameMap.cellLists[cell] = 900;
        CompileSquare(900, 0.0f, 0.0f, 60.0f, 0.0f);
    }
    void TearDown() override {
        settings.motionBlur = false;
        settings.seseliai = false;
    }

    void Look(const float eye[3], const float target[3]) {
        for (int a = 0; a < 3; ++a) {
            this->eye[a] = eye[a];
            this->target[a] = target[a];
        }
        PlaceCamera(eye, target);
        TinyTown::SeeCells({cell});
    }

    // The RGB of the back buffer where a world point lands.
    std::vector<int> PixelAt(float x, float y, float z) {
        const float point[3] = {x, y, z};
        double window[3];
        EXPECT_TRUE(ProjectForCamera(eye, target, width, height, point, window));
        unsigned char rgb[3] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(static_cast<int>(window[0]), static_cast<int>(window[1]), 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return {rgb[0], rgb[1], rgb[2]};
    }

    GlContext gl{width, height, 24, 64};
    BoxRecorder boxes;
    TinyTown town;
    int cell = 0;
    float eye[3] = {};
    float target[3] = {};
};

double SrgbToLinear(int value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

void ExpectNear(const std::vector<int>& a, const std::vector<int>& b, int tolerance) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << "channel " << i;
}

// Two raised squares whose shadows, pushed towards +x by the light, overlap around
// (7, 1): where both fall the ground is darkened once, as where only one falls.
TEST_F(SceneRendererPixelsTest, OverlappingShadowsDarkenOnce) {
    town.AddObject(0.0f, 0.0f);
    town.AddObject(2.0f, 2.0f);
    const float eyeAt[3] = {7.0f, -25.0f, 35.0f};
    const float lookAt[3] = {7.0f, 1.0f, 0.0f};
    Look(eyeAt, lookAt);

    DrawDrivingScene();
    const std::vector<int> lit = PixelAt(12.0f, -3.0f, 0.0f);
    const std::vector<int> unshadowedOverlap = PixelAt(7.0f, 1.0f, 0.0f);
    ExpectNear(unshadowedOverlap, lit, 2);

    settings.seseliai = true;
    DrawDrivingScene();
    ExpectNear(PixelAt(12.0f, -3.0f, 0.0f), lit, 2);
    const std::vector<int> onlyFirst = PixelAt(5.0f, -1.0f, 0.0f);
    const std::vector<int> onlySecond = PixelAt(9.0f, 3.0f, 0.0f);
    const std::vector<int> both = PixelAt(7.0f, 1.0f, 0.0f);
    // One layer of shadowColour (alpha 0.8) leaves a fifth of the light.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(onlyFirst[i], lit[i] / 5, 3) << "channel " << i;
    ExpectNear(onlySecond, onlyFirst, 2);
    ExpectNear(both, onlyFirst, 2);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The sky is not redrawn after the accumulation buffer is returned, so it shows the
// blurred history: 0.9 * (history + 0.2 * this frame), the history starting at zero.
TEST_F(SceneRendererPixelsTest, MotionBlurCarriesThePreviousFramesThroughTheAccumulationBuffer) {
    GLint accumBits = 0;
    glGetIntegerv(GL_ACCUM_BLUE_BITS, &accumBits);
    ASSERT_GE(accumBits, 8) << "motion blur needs an accumulation buffer";
    // On an sRGB-capable visual Mesa's accumulation works on decoded colours and the
    // returned image is encoded again; compare in linear light then.
    GLboolean srgb = GL_FALSE;
    glGetBooleanv(GL_FRAMEBUFFER_SRGB_CAPABLE_EXT, &srgb);
    const auto light = [srgb](int value) { return srgb ? SrgbToLinear(value) : value / 255.0; };
    CompileSky(TinyTown::ListBase(TinyTown::environment));
    const float eyeAt[3] = {0.0f, -20.0f, 3.0f};
    const float lookAt[3] = {0.0f, 0.0f, 3.0f};
    Look(eyeAt, lookAt);

    DrawDrivingScene();
    const std::vector<int> sky = PixelAt(0.0f, 80.0f, 25.0f);
    const std::vector<int> ground = PixelAt(0.0f, 10.0f, 0.0f);
    ASSERT_GT(sky[2], 200);
    DrawDrivingScene();
    // Without blur the history is left alone.
    ExpectNear(PixelAt(0.0f, 80.0f, 25.0f), sky, 1);

    settings.motionBlur = true;
    DrawDrivingScene();
    const double skyLight = light(sky[2]);
    EXPECT_NEAR(light(PixelAt(0.0f, 80.0f, 25.0f)[2]), 0.18 * skyLight, 0.01);
    ExpectNear(PixelAt(0.0f, 10.0f, 0.0f), ground, 2);
    DrawDrivingScene();
    EXPECT_NEAR(light(PixelAt(0.0f, 80.0f, 25.0f)[2]), 0.9 * (0.18 + 0.2) * skyLight, 0.015);
    ExpectNear(PixelAt(0.0f, 10.0f, 0.0f), ground, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
