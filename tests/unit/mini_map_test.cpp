#include <gtest/gtest.h>

#include <GL/gl.h>

#include "engine/GameValues.h"
#include "game/gui/Gui.h"
#include "game/shared/CameraValues.h"
#include "game/shared/MenuChoices.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/InstrumentFixture.h"
#include "support/RecordedGeometry.h"

namespace {

class MiniMapTest : public ::testing::Test {
protected:
    void Frames(int count, float step, bool mapKey) {
        frameTime = step;
        showMap = mapKey;
        for (int i = 0; i < count; ++i) gui.miniMap.Update();
    }

    BoxRecorder boxes;
    InstrumentFixture instruments;
    KMiniMap& map = gui.miniMap;
};

// Half a second of held key at 50 frames a second, then the key let go: the fade
// falls by the frame step and hides the overlay in the frame it would go below 0.
TEST_F(MiniMapTest, FadesInWhileTheKeyIsHeldAndOutAfter) {
    EXPECT_FALSE(map.shown);
    Frames(25, 0.02f, true);
    EXPECT_TRUE(map.shown);
    EXPECT_NEAR(map.alpha, 0.5f, 1e-5);
    Frames(1, 0.02f, false);
    EXPECT_NEAR(map.alpha, 0.48f, 1e-5);
    EXPECT_TRUE(map.shown);
    Frames(23, 0.02f, false);
    EXPECT_NEAR(map.alpha, 0.02f, 1e-5);
    EXPECT_TRUE(map.shown);
    Frames(1, 0.015f, false);
    EXPECT_NEAR(map.alpha, 0.005f, 1e-5);
    EXPECT_TRUE(map.shown);
    Frames(1, 0.015f, false);
    EXPECT_FALSE(map.shown);
    EXPECT_FLOAT_EQ(map.alpha, -0.01f);
    GlRecorder gl;
    map.Draw();
    EXPECT_TRUE(gl.Calls().empty());
    // Held on and on, the overlay stays translucent.
    Frames(100, 0.02f, true);
    EXPECT_FLOAT_EQ(map.alpha, 0.75f);
}

// The dot is lit in the second half of every second; the phase wraps once past 1.
TEST_F(MiniMapTest, DotBlinksInTheSecondHalfOfEachSecond) {
    const float expected[] = {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1};
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
        Frames(1, 0.125f, true);
        EXPECT_EQ(map.blink, expected[i]) << "frame " << i << " phase " << map.blinkPhase;
    }
    EXPECT_FLOAT_EQ(map.blinkPhase, 0.5f);
    // A long frame takes one second off once, not down into the cycle.
    Frames(1, 2.25f, true);
    EXPECT_FLOAT_EQ(map.blinkPhase, 1.75f);
    EXPECT_EQ(map.blink, 1.0f);
}

TEST_F(MiniMapTest, SwitchedOffItNeitherFadesNorDraws) {
    Frames(10, 0.02f, true);
    map.Destroy();
    EXPECT_FALSE(map.enabled);
    const float alpha = map.alpha;
    Frames(10, 0.02f, true);
    EXPECT_EQ(map.alpha, alpha);
    GlRecorder gl;
    map.Draw();
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(MiniMapTest, MapToScreenPutsTheShownSquareOnTheOverlay) {
    float corner[2] = {-2159.0f, -1435.0f};
    map.MapToScreen(corner);
    EXPECT_NEAR(corner[0], 128.0f, 1e-3);
    EXPECT_NEAR(corner[1], 0.0f, 1e-3);
    float other[2] = {-431.0f, 293.0f};
    map.MapToScreen(other);
    EXPECT_NEAR(other[0], 896.0f, 1e-3);
    EXPECT_NEAR(other[1], 768.0f, 1e-3);
}

// The overlay quad at the fade's alpha, then the player's green dot under the map
// transform, untextured, landing where MapToScreen puts the player.
TEST_F(MiniMapTest, DrawsTheOverlayAndThePlayersDotWhereMapToScreenSays) {
    playerX = -1359.0f;
    playerY = 206.0f;
    Frames(35, 0.02f, true); // blink phase 0.7: the dot is lit
    ASSERT_EQ(map.blink, 1.0f);
    GlRecorder gl;
    map.Draw();
    EXPECT_EQ(gl.MatrixDepth(), 0);
    const RecordedGeometry geometry(gl);
    const std::vector<RecordedPrimitive> quads = geometry.OfMode(GL_QUADS);
    const std::vector<RecordedPrimitive> points = geometry.OfMode(GL_POINTS);
    ASSERT_EQ(quads.size(), 1u);
    ASSERT_EQ(points.size(), 1u);
    const RecordedPrimitive& overlay = quads[0];
    EXPECT_EQ(overlay.texture, InstrumentFixture::miniMapTexture);
    EXPECT_NEAR(overlay.vertices[0].colour[3], 0.7, 1e-5);
    EXPECT_EQ(overlay.X(0), 128.0);
    EXPECT_EQ(overlay.Y(0), 0.0);
    EXPECT_EQ(overlay.X(2), 896.0);
    EXPECT_EQ(overlay.Y(2), 768.0);
    EXPECT_EQ(overlay.vertices[2].s, 1.0);
    EXPECT_EQ(overlay.vertices[2].t, 1.0);

    const RecordedPrimitive& dot = points[0];
    EXPECT_FALSE(dot.textured);
    EXPECT_EQ(dot.pointSize, 7.0);
    float expected[2] = {playerX, playerY};
    map.MapToScreen(expected);
    EXPECT_NEAR(dot.X(0), expected[0], 1e-3);
    EXPECT_NEAR(dot.Y(0), expected[1], 1e-3);
    EXPECT_EQ(dot.vertices[0].colour[1], 1.0);
    EXPECT_EQ(dot.vertices[0].colour[0], 0.0);
    EXPECT_NEAR(dot.vertices[0].colour[3], 0.7, 1e-5);
    // Texturing and the colour are back for whatever is drawn next.
    const std::vector<GlCall> enables = gl.Named("glEnable");
    ASSERT_FALSE(enables.empty());
    EXPECT_EQ(enables.back().args[0], GL_TEXTURE_2D);
    const GlCall& colour = gl.Calls()[gl.FindAll("glColor4f").back()];
    EXPECT_EQ(colour.args, (std::vector<double>{1.0, 1.0, 1.0, 1.0}));
}

TEST_F(MiniMapTest, DotIsDarkInTheFirstHalfOfTheSecond) {
    Frames(20, 0.02f, true); // phase 0.4
    GlRecorder gl;
    map.Draw();
    const std::vector<RecordedPrimitive> points = RecordedGeometry(gl).OfMode(GL_POINTS);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].vertices[0].colour[3], 0.0);
}

} // namespace
