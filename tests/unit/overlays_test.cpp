/*
 * Tests the pause and help overlays of the global gui. Each helper sets the global frameTime,
 * draws one frame under a GlRecorder, and reports whether any GL call was made. Tests then check
 * the overlay's alpha or the recorded quads and vertices. SetUp resets the game globals, puts the
 * pause overlay at its resting alpha of −0.01, and places the help block at (200, 700). TearDown
 * resets the globals again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/GameValues.h"
#include "game/gui/Gui.h"
#include "game/shared/MenuChoices.h"
#include "support/BoxRecorder.h"
#include "support/FontCapture.h"
#include "support/GameState.h"
#include "support/GlRecorder.h"
#include "support/RecordedQuads.h"

namespace {

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        gui.pause.visible = true;
        // −0.01 is the resting value a fade-out ends on; at that value the pause overlay draws
        // nothing.
        gui.pause.alpha = -0.01f;
        gui.help.visible = true;
        gui.help.x = 200;
        gui.help.y = 700;
    }
    void TearDown() override { ResetGameGlobals(); }

    // Draws the pause overlay for one frame; answers whether it drew anything.
    bool PauseFrame(float step) {
        frameTime = step;
        GlRecorder gl;
        gui.pause.Draw();
        return !gl.Calls().empty();
    }
    // Same as PauseFrame, for the help overlay.
    bool HelpFrame(float step) {
        frameTime = step;
        GlRecorder gl;
        gui.help.Draw();
        return !gl.Calls().empty();
    }
};

TEST_F(OverlaysTest, PauseFadesInByTwoHundredthsAFrameWhilePaused) {
    paused = true;
    // From −0.01, a frame with step 0.02 adds 0.4, giving 0.39. Each later paused frame adds 0.02,
    // giving 0.41 after the second frame.
    EXPECT_TRUE(PauseFrame(0.02f)); // the frame that took the key still has the real step
    EXPECT_FLOAT_EQ(gui.pause.alpha, 0.39f);
    PauseFrame(0.001f);
    EXPECT_FLOAT_EQ(gui.pause.alpha, 0.41f);
    // Frames 3 to 31 add 29 × 0.02 = 0.58, reaching 0.99. The 32nd frame would reach 1.01 and is
    // clamped to 1.
    for (int frame = 3; frame < 32; ++frame) PauseFrame(0.001f);
    EXPECT_LT(gui.pause.alpha, 1.0f);
    PauseFrame(0.001f);
    EXPECT_EQ(gui.pause.alpha, 1.0f) << "full from the 32nd frame";
    PauseFrame(0.001f);
    EXPECT_EQ(gui.pause.alpha, 1.0f);
}

TEST_F(OverlaysTest, PauseFadesOutAfterResumingAndThenRests) {
    gui.pause.alpha = 1.0f;
    paused = false;
    EXPECT_TRUE(PauseFrame(0.001f));
    // The fade-out removes twice the step: 1 − 2 × 0.001 = 0.998. Steps of 0.125 then remove 0.25
    // per frame.
    EXPECT_FLOAT_EQ(gui.pause.alpha, 0.998f);
    for (float expected : {0.748f, 0.498f, 0.248f}) {
        EXPECT_TRUE(PauseFrame(0.125f));
        EXPECT_NEAR(gui.pause.alpha, expected, 1e-5);
    }
    // The next step would go below zero, so alpha snaps back to −0.01 and nothing is drawn from
    // then on.
    EXPECT_FALSE(PauseFrame(0.125f));
    EXPECT_EQ(gui.pause.alpha, -0.01f);
    EXPECT_FALSE(PauseFrame(0.125f));
}

// Every choice draws in one batch with texture 4 bound once. The dim layer spans the full width at
// z 0.1 with texture coordinates inset to 0.01..0.99. The panel sits at z 0.2. A 50-high cursor is
// drawn at x 280 only for choices 0 and 1, with bottoms 90 apart; choice 2 gets no cursor.
TEST_F(OverlaysTest, PauseDrawsTheDimLayerThePanelAndTheCursorOnTheChoice) {
    paused = true;
    gui.pause.texture = 4;
    const float cursorBottom[] = {385, 295};
    for (int choice : {0, 1, 2}) {
        SCOPED_TRACE(choice);
        pauseChoice = choice;
        frameTime = 0.001f;
        GlRecorder gl;
        gui.pause.Draw();
        EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 4}), 1u);
        EXPECT_EQ(gl.Count("glBegin"), 1u) << "one batch";
        const auto quads = QuadsOf(gl);
        ASSERT_EQ(quads.size(), choice < 2 ? 3u : 2u);
        EXPECT_FLOAT_EQ(quads[0].x1, 1024);
        EXPECT_FLOAT_EQ(quads[0].s0, 0.01f);
        EXPECT_FLOAT_EQ(quads[0].t1, 0.99f);
        EXPECT_FLOAT_EQ(quads[0].z, 0.1f);
        EXPECT_FLOAT_EQ(quads[1].x0, 350);
        EXPECT_FLOAT_EQ(quads[1].y1, 450);
        EXPECT_FLOAT_EQ(quads[1].z, 0.2f);
        if (choice < 2) {
            EXPECT_FLOAT_EQ(quads[2].x0, 280);
            EXPECT_FLOAT_EQ(quads[2].y0, cursorBottom[choice]);
            EXPECT_FLOAT_EQ(quads[2].y1, cursorBottom[choice] + 50);
            EXPECT_FLOAT_EQ(quads[2].s1, 0.27f);
        }
    }
}

TEST_F(OverlaysTest, HelpFadesToThreeQuartersWhileHeldAndBackWhenReleased) {
    showHelp = true;
    // Forty steps of 0.025 would pass 0.75; alpha stops at that ceiling.
    for (int frame = 0; frame < 40; ++frame) HelpFrame(0.025f);
    EXPECT_FLOAT_EQ(gui.help.alpha, 0.75f);
    showHelp = false;
    // Releasing removes one step per frame: 0.75 − 29 × 0.025 = 0.025 after 29 drawn frames.
    for (int frame = 0; frame < 29; ++frame) EXPECT_TRUE(HelpFrame(0.025f)) << frame;
    EXPECT_NEAR(gui.help.alpha, 0.025f, 1e-5);
    EXPECT_TRUE(HelpFrame(0.025f)) << "at 0 it still draws its last, empty frame";
    EXPECT_FALSE(HelpFrame(0.025f));
    EXPECT_EQ(gui.help.alpha, 0.0f);
}

// While paused, each frame adds 0.02 regardless of the tiny step: two frames give 0.04.
TEST_F(OverlaysTest, HelpGainsTwoHundredthsAFrameWhilePaused) {
    paused = true;
    showHelp = true;
    HelpFrame(0.001f);
    HelpFrame(0.001f);
    EXPECT_FLOAT_EQ(gui.help.alpha, 0.04f);
}

TEST_F(OverlaysTest, HelpIsABlackBoxWithTheTextLinesBelowEachOther) {
    gui.help.text.loaded = true;
    gui.help.text.count = 2;
    char first[] = "Valdymas", second[] = "Esc - pauze";
    gui.help.text.lines[0] = first;
    gui.help.text.lines[1] = second;
    showHelp = true;
    FontCapture capture;
    GlRecorder gl;
    frameTime = 0.5f;
    // One frame with step 0.5 brings alpha from 0 to 0.5, the alpha used for both the black box
    // and the white text.
    gui.help.Draw();
    EXPECT_EQ(gl.Count("glColor4f", {0, 0, 0, 0.5f}), 1u);
    const auto vertices = gl.Named("glVertex3f");
    ASSERT_EQ(vertices.size(), 4u);
    // The box extends 20 left of the block's x and 50 above its y: (180, 750) to (700, 380).
    const double corners[4][2] = {{180, 750}, {180, 380}, {700, 380}, {700, 750}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(vertices[k].args[0], corners[k][0]);
        EXPECT_EQ(vertices[k].args[1], corners[k][1]);
    }
    EXPECT_EQ(gl.Count("glColor4f", {1, 1, 1, 0.5f}), 1u);
    // The first line starts 10 below y (700 → 690), and each following line is 19 lower (671).
    EXPECT_EQ(gl.Count("glRasterPos2f", {200, 690}), 1u);
    EXPECT_EQ(gl.Count("glRasterPos2f", {200, 671}), 1u);
    EXPECT_EQ(gl.Texts(), (std::vector<std::string>{"Valdymas", "Esc - pauze"}));
    EXPECT_EQ(gl.Calls().back().name, "glColor4f");
    // The block does not own these lines.
    gui.help.text.lines[0] = gui.help.text.lines[1] = nullptr;
    // Emptying the text block before TearDown means the reset does not deal with the test's own
    // lines.
    gui.help.text.count = 0;
    gui.help.text.loaded = false;
}

} // namespace
