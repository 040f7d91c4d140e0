/*
 * Checks the window layer against a live GL context: how ResizeViewport fits a 4:3 viewport and
 * sets the mouse range, what CreateGLWindow leaves behind (a box and no window on a refused mode,
 * or a context with fixed GL state and an accumulation buffer when motion blur is on), and how
 * RunMainLoop handles posted messages, idle frames and quit codes. The fixture resets the globals
 * and applies the quality presets before each test; after it, any window still open is destroyed
 * with its console trace swallowed.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

#include "engine/GameValues.h"
#include "engine/Mouse.h"
#include "game/app/Frame.h"
#include "game/app/Game.h"
#include "game/shared/Settings.h"
#include "game/app/WinMain.h"
#include "game/app/Window.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "support/GlContext.h"

namespace {

// The 4:3 rectangle is centred in the window, e.g. 1280x720 keeps its full height 720, so its
// width is 720*4/3 = 960 and its left edge is (1280-960)/2 = 160; 1280x1024 keeps its width, so
// its height is 960 and it starts at (1024-960)/2 = 32.
TEST(ResizeViewport, CentresA4To3ViewportAndSetsTheMouseRange) {
    GlContext gl;
    ASSERT_TRUE(gl.Ready());
    struct Case {
        int width, height;
        int x, y, w, h;
        int mouseWidth, mouseHeight;
    } cases[] = {
        {800, 600, 0, 0, 800, 600, 800, 600},      {1280, 1024, 0, 32, 1280, 960, 1280, 928},
        {1280, 720, 160, 0, 960, 720, 800, 720},   {1024, 768, 0, 0, 1024, 768, 1024, 768},
        {1600, 1200, 0, 0, 1600, 1200, 1600, 1200}, {100, 5, 43, -2, 13, 10, -30, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ResetGameGlobals();
        settings.windowX = 100;
        settings.windowY = 20;
        ResizeViewport(c.width, c.height);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], c.x);
        EXPECT_EQ(viewport[1], c.y);
        EXPECT_EQ(viewport[2], c.w);
        EXPECT_EQ(viewport[3], c.h);
        EXPECT_EQ(mouse.width, c.mouseWidth);
        EXPECT_EQ(mouse.height, c.mouseHeight);
        // The mouse centre is half the mouse range moved by the window position set above, e.g.
        // 800/2 + 100 = 500.
        EXPECT_EQ(mouse.centreX, c.mouseWidth / 2 + 100);
        EXPECT_EQ(mouse.centreY, c.mouseHeight / 2 + 20);
    }
}

class GameWindowTest : public ::testing::Test {
protected:
    BoxRecorder boxes;
    void SetUp() override {
        ResetGameGlobals();
        kitiNust = true;
        ApplyQualityPresets();
    }
    void TearDown() override {
        // Only a created window is torn down, and stdout is captured so that Destroy's shutdown
        // trace does not reach the test output.
        if (hWnd) {
            testing::internal::CaptureStdout();
            game.Destroy();
            testing::internal::GetCapturedStdout();
        }
    }
};

TEST_F(GameWindowTest, RefusedFullScreenModeShowsItsBoxAndMakesNoWindow) {
    settings.fullScr = true;
    settings.screenWidth = 640; // the test server offers its screen size only
    settings.screenHeight = 480;
    EXPECT_FALSE(CreateGLWindow());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "KLAIDA");
    EXPECT_EQ(boxes.boxes()[0].text, "Parinkti vaizdo nustatymai nesuderinami su Jusu sistema");
    EXPECT_EQ(hWnd, nullptr);
    EXPECT_EQ(hRC, nullptr);
    // With no window, TearDown does nothing, so the window class registered under "OpenGL" is
    // removed here.
    UnregisterClassA("OpenGL", hInstance);
}

TEST_F(GameWindowTest, WindowHasItsContextAndFixedState) {
    settings.zBuf = 16; // no stencil exists with a 16-bit depth buffer here: the closest match
    ASSERT_TRUE(CreateGLWindow());
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_NE(hWnd, nullptr);
    EXPECT_NE(hDC, nullptr);
    EXPECT_NE(hRC, nullptr);
    EXPECT_TRUE(mouse.captured); // WM_CREATE resumed the game

    GLint stencil = 0, fogMode = 0, blendSrc = 0, depthFunc = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    glGetIntegerv(GL_FOG_MODE, &fogMode);
    glGetIntegerv(GL_BLEND_SRC, &blendSrc);
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    EXPECT_GE(stencil, 1);
    EXPECT_EQ(fogMode, GL_EXP2);
    EXPECT_EQ(blendSrc, GL_SRC_ALPHA);
    EXPECT_EQ(depthFunc, GL_LEQUAL);
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)); // the scene switches it on itself
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    testing::internal::CaptureStdout();
    game.Destroy();
    const std::string trace = testing::internal::GetCapturedStdout();
    // rfind with position 0 finds the text only at the very start, so this checks that the trace
    // begins with the shutdown heading.
    EXPECT_EQ(trace.rfind("\n\nNaikinamas zaidimas", 0), 0u);
    EXPECT_NE(trace.find("\n  Teksturos... OK"), std::string::npos);
    EXPECT_EQ(hWnd, nullptr);
    EXPECT_EQ(hDC, nullptr);
    EXPECT_EQ(hRC, nullptr);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GameWindowTest, MotionBlurGetsAnAccumulationBuffer) {
    settings.motionBlur = true;
    ApplyQualityPresets();
    ASSERT_TRUE(CreateGLWindow());
    GLint accumRed = 0;
    glGetIntegerv(GL_ACCUM_RED_BITS, &accumRed);
    EXPECT_GE(accumRed, 8);
    glAccum(GL_LOAD, 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A file-level counter shared by both draw callbacks; each test resets it before running the loop.
int framesDrawn = 0;
void CountFrame() { ++framesDrawn; }
void CloseAfterThreeFrames() {
    // Posting WM_CLOSE on the third frame is how the idle-frame run is made to end.
    if (++framesDrawn == 3) PostMessageA(hWnd, WM_CLOSE, 0, 0);
}

// All three messages are queued before the loop starts, so it handles them, WM_CLOSE included,
// before any frame is drawn. The expectations pin a key-down as 2 and a key-up as 1 in keys.
TEST_F(GameWindowTest, MainLoopDrainsMessagesBeforeAFrameAndEndsOnClose) {
    ASSERT_TRUE(CreateGLWindow());
    settings.keyboardOn = true;
    framesDrawn = 0;
    drawCallback = CountFrame;
    PostMessageA(hWnd, WM_KEYDOWN, 'W', 0);
    PostMessageA(hWnd, WM_KEYUP, 'S', 0);
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(RunMainLoop(), 0);
    EXPECT_EQ(framesDrawn, 0);
    EXPECT_EQ(keys['W'], 2);
    EXPECT_EQ(keys['S'], 1);
}

TEST_F(GameWindowTest, MainLoopRunsFramesWhenIdleAndReturnsTheQuitCode) {
    ASSERT_TRUE(CreateGLWindow());
    framesDrawn = 0;
    nextState = STATE_ABOUT; // a state without logic keeps our draw function
    drawCallback = CloseAfterThreeFrames;
    EXPECT_EQ(RunMainLoop(), 0); // a close request is a normal quit
    EXPECT_EQ(framesDrawn, 3);

    // The first run leaves the loop quitting, as the last call shows, so the flag is cleared
    // before running again.
    settings.quit = false;
    framesDrawn = 0;
    drawCallback = CountFrame;
    PostQuitMessage(7);
    // The code given to PostQuitMessage comes back as the loop's result.
    EXPECT_EQ(RunMainLoop(), 7);
    EXPECT_EQ(framesDrawn, 0);

    // Already quitting: the loop is not entered.
    EXPECT_EQ(RunMainLoop(), 0);
    EXPECT_EQ(framesDrawn, 0);
}

} // namespace
