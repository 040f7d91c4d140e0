#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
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

// A wall of one colour 100 ahead (along +y) of the eye, facing it and drawn unlit, as the sky.
void CompileSky(unsigned list, float r, float g, float b) {
    glNewList(list, GL_COMPILE);
    glDisable(GL_LIGHTING);
    glColor3f(r, g, b);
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
        return WindowPixel(static_cast<int>(window[0]), static_cast<int>(window[1]));
    }

    static std::vector<int> WindowPixel(int x, int y) {
        unsigned char rgb[3] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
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

// A bright sky: each channel's share of the frame's colour carried from the frames
// before must still fit the accumulation buffer's range.
const float skyColour[3] = {0.45f, 0.75f, 0.95f};

// Hundreds of blurred frames of an unchanging view: they settle on the picture drawn
// without blur (the sky, which the world's second pass leaves to the history, too).
TEST_F(SceneRendererPixelsTest, MotionBlurOfAStillViewSettlesOnThePictureWithoutBlur) {
    GLint accumBits = 0;
    glGetIntegerv(GL_ACCUM_BLUE_BITS, &accumBits);
    ASSERT_GE(accumBits, 8) << "motion blur needs an accumulation buffer";
    CompileSky(TinyTown::ListBase(TinyTown::environment), skyColour[0], skyColour[1], skyColour[2]);
    const float eyeAt[3] = {0.0f, -20.0f, 3.0f};
    const float lookAt[3] = {0.0f, 0.0f, 3.0f};
    Look(eyeAt, lookAt);

    DrawDrivingScene();
    DrawDrivingScene(); // the fog of the frame before is on for the sky, as in every later frame
    const std::vector<unsigned char> sharp = gl.ReadPixels();
    const std::vector<int> sky = PixelAt(0.0f, 80.0f, 25.0f);
    ASSERT_GT(sky[2], 230);

    settings.motionBlur = true;
    std::vector<std::vector<int>> skies;
    for (int frame = 0; frame < 400; ++frame) {
        DrawDrivingScene();
        skies.push_back(PixelAt(0.0f, 80.0f, 25.0f));
    }
    // Over the last frames: the largest change from one frame to the next, and from
    // the sky without blur.
    int swing = 0, off = 0;
    std::string blues;
    for (int frame = 380; frame < 400; ++frame) {
        for (int c = 0; c < 3; ++c) {
            swing = std::max(swing, std::abs(skies[frame][c] - skies[frame - 1][c]));
            off = std::max(off, std::abs(skies[frame][c] - sky[c]));
        }
        blues += " " + std::to_string(skies[frame][2]);
    }
    EXPECT_LE(swing, 1) << "the sky's blue frame after frame:" << blues;
    EXPECT_LE(off, 2) << "the sky's blue frame after frame:" << blues << ", without blur " << sky[2];
    const std::vector<unsigned char> blurred = gl.ReadPixels();
    int worst = 0;
    for (size_t i = 0; i < sharp.size(); ++i) worst = std::max(worst, std::abs(sharp[i] - blurred[i]));
    EXPECT_LE(worst, 2) << "the steady picture differs from the one without blur";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The view tilts up: where the ground was, the sky shows with the ground fading out of
// it frame by frame, while the world itself is drawn sharp. A frame without blur shows
// no trail and leaves the history alone.
TEST_F(SceneRendererPixelsTest, MotionBlurLeavesAFadingTrailOfWhatMovedAway) {
    // On an sRGB-capable visual Mesa's accumulation works on decoded colours and the
    // returned image is encoded again; shares are taken in linear light then.
    GLboolean srgb = GL_FALSE;
    glGetBooleanv(GL_FRAMEBUFFER_SRGB_CAPABLE_EXT, &srgb);
    const auto light = [srgb](int value) { return srgb ? SrgbToLinear(value) : value / 255.0; };
    CompileSky(TinyTown::ListBase(TinyTown::environment), skyColour[0], skyColour[1], skyColour[2]);
    const float eyeAt[3] = {0.0f, -20.0f, 3.0f};
    const float level[3] = {0.0f, 0.0f, 3.0f};
    const float raised[3] = {0.0f, 0.0f, 9.0f};
    // A pixel of the ground just short of its far edge in the level view.
    const float groundPoint[3] = {0.0f, 50.0f, 0.0f};
    double window[3];
    ASSERT_TRUE(ProjectForCamera(eyeAt, level, width, height, groundPoint, window));
    const int x = static_cast<int>(window[0]), y = static_cast<int>(window[1]);
    const auto pixel = [&] { return WindowPixel(x, y); };

    Look(eyeAt, raised);
    DrawDrivingScene();
    DrawDrivingScene();
    const std::vector<int> sky = pixel();
    Look(eyeAt, level);
    DrawDrivingScene();
    const std::vector<int> ground = pixel();
    int channel = 0;
    for (int c = 1; c < 3; ++c)
        if (std::abs(ground[c] - sky[c]) > std::abs(ground[channel] - sky[channel])) channel = c;
    ASSERT_GT(std::abs(ground[channel] - sky[channel]), 60) << "the ground must stand out from the sky";
    // The share of the ground left in a pixel, in linear light.
    const auto groundShare = [&](const std::vector<int>& p) {
        return (light(p[channel]) - light(sky[channel])) / (light(ground[channel]) - light(sky[channel]));
    };

    settings.motionBlur = true;
    for (int frame = 0; frame < 300; ++frame) DrawDrivingScene();
    ExpectNear(pixel(), ground, 2);
    // Tilted, first without blur: no trail, and the history is left as it was.
    Look(eyeAt, raised);
    settings.motionBlur = false;
    DrawDrivingScene();
    ExpectNear(pixel(), sky, 1);
    const std::vector<int> nearGround = PixelAt(0.0f, 5.0f, 0.0f);
    settings.motionBlur = true;
    std::vector<double> shares;
    for (int frame = 0; frame < 4; ++frame) {
        DrawDrivingScene();
        shares.push_back(groundShare(pixel()));
        if (frame == 0) {
            EXPECT_NEAR(shares[0], 0.8, 0.1) << "a visible trail of the frames before";
        } else {
            EXPECT_LT(shares[frame], shares[frame - 1] - 0.05) << "the trail fades";
        }
    }
    EXPECT_GT(shares[3], 0.2);
    // The ground in the tilted view is drawn sharp over its trail.
    ExpectNear(PixelAt(0.0f, 5.0f, 0.0f), nearGround, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
