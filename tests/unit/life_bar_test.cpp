/*
 * Checks the HUD life bar through the OpenGL calls it records: hudLife drives gui.lifeBar.Draw,
 * which issues one eight-vertex GL_QUADS primitive for the tinted band and the white scale, and a
 * second four-vertex one for the marker. The parameterised test traces the tint and the marker
 * position at life 0, 50 and 100. The second test covers a bar drawn before Init and a bar whose
 * picture is missing.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "game/gui/Gui.h"
#include "game/shared/HudValues.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/InstrumentFixture.h"
#include "support/RecordedGeometry.h"

namespace {

// life runs from 0 to 100. red is 1 - life/100 and green is life/100. The marker's left edge is 10
// + 0.9 * life, so 50 gives red 0.5, green 0.5 and a left edge of 55.
struct LifeCase {
    float life;
    double red, green;
    double markerLeft;
};

class LifeBarTest : public ::testing::TestWithParam<LifeCase> {
protected:
    BoxRecorder boxes;
    InstrumentFixture instruments;
};

// The band is tinted from red to green, the scale stays white, and the 9-unit marker
// slides from x 10 to x 100 above the scale.
TEST_P(LifeBarTest, BandColourAndMarkerFollowLife) {
    const LifeCase c = GetParam();
    hudLife = c.life;
    GlRecorder gl;
    gui.lifeBar.Draw();
    const std::vector<RecordedPrimitive> quads = RecordedGeometry(gl).OfMode(GL_QUADS);
    ASSERT_EQ(quads.size(), 2u);
    ASSERT_EQ(quads[0].vertices.size(), 8u); // the band and the scale in one primitive
    ASSERT_EQ(quads[1].vertices.size(), 4u);
    EXPECT_EQ(quads[0].texture, InstrumentFixture::lifeBarTexture);

    // Vertices 0 and 2 are opposite corners of the band; vertices 4 and 6 are opposite corners of
    // the scale.
    const RecordedVertex& bandLow = quads[0].vertices[0];
    const RecordedVertex& bandHigh = quads[0].vertices[2];
    EXPECT_NEAR(bandLow.colour[0], c.red, 1e-6);
    EXPECT_NEAR(bandLow.colour[1], c.green, 1e-6);
    EXPECT_EQ(bandLow.colour[2], 0.0);
    EXPECT_NEAR(bandLow.x, 10.0, 1e-4);
    EXPECT_NEAR(bandLow.y, 720.0, 1e-4);
    EXPECT_NEAR(bandHigh.x, 110.0, 1e-4);
    EXPECT_NEAR(bandHigh.y, 755.7, 1e-3);
    EXPECT_NEAR(bandLow.s, 0.01, 1e-6);
    EXPECT_NEAR(bandHigh.t, 0.99, 1e-6);

    const RecordedVertex& scaleLow = quads[0].vertices[4];
    const RecordedVertex& scaleHigh = quads[0].vertices[6];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scaleLow.colour[i], 1.0);
    EXPECT_NEAR(scaleLow.x, 10.0, 1e-4);
    EXPECT_NEAR(scaleLow.y, 680.0, 1e-4);
    EXPECT_NEAR(scaleHigh.y, 709.7, 1e-3);
    EXPECT_NEAR(scaleHigh.t, 0.297, 1e-6);

    const RecordedPrimitive& marker = quads[1];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(marker.vertices[0].colour[i], 1.0);
    EXPECT_NEAR(marker.X(0), c.markerLeft, 1e-3);
    EXPECT_NEAR(marker.X(2), c.markerLeft + 9.0, 1e-3);
    EXPECT_NEAR(marker.Y(0), 695.0, 1e-3);
    EXPECT_NEAR(marker.Y(2), 715.0, 1e-3);
    EXPECT_NEAR(marker.vertices[0].t, 0.305, 1e-6);
    EXPECT_NEAR(marker.vertices[2].s, 0.07, 1e-6);
    // The marker lies in front of the band and the scale.
    EXPECT_GT(marker.vertices[0].z, bandLow.z);
    // A depth of 0 means every matrix push was popped again.
    EXPECT_EQ(gl.MatrixDepth(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Life, LifeBarTest,
                         ::testing::Values(LifeCase{0.0f, 1.0, 0.0, 10.0}, LifeCase{50.0f, 0.5, 0.5, 55.0},
                                           LifeCase{100.0f, 0.0, 1.0, 100.0}));

TEST(LifeBarSetUp, DrawsNothingUntilSetUpAndReportsAMissingPicture) {
    BoxRecorder boxes;
    KLifeBar bar;
    GlRecorder gl;
    bar.Draw();
    EXPECT_TRUE(gl.Calls().empty());
    // With no texture loaded, Init reports one box naming the picture and leaves texture at 0, yet
    // Draw still issues both quads.
    bar.Init(); // the texture table is empty
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("gyvybe.tga"), std::string::npos);
    EXPECT_EQ(bar.texture, 0u);
    bar.Draw();
    EXPECT_EQ(gl.Count("glBegin", {GL_QUADS}), 2u); // drawn untextured
}

} // namespace
