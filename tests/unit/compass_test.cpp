#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "game/gui/Gui.h"
#include "game/shared/CameraValues.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/InstrumentFixture.h"
#include "support/RecordedGeometry.h"

namespace {

class CompassTest : public ::testing::Test {
protected:
    // The car at (100, 200), the camera eye offset from it.
    void LookFrom(float dx, float dy) {
        playerX = 100.0f;
        playerY = 200.0f;
        cameraX = playerX - dx;
        cameraY = playerY - dy;
    }

    BoxRecorder boxes;
    InstrumentFixture instruments;
};

struct HeadingCase {
    const char* name;
    float dx, dy; // from the camera to the car
    float heading;
};

class CompassHeadingTest : public CompassTest, public ::testing::WithParamInterface<HeadingCase> {};

// The card turns by minus the heading from the camera eye to the car (0 along +y,
// counter-clockwise), in every quarter.
TEST_P(CompassHeadingTest, CardTurnsByMinusTheHeadingFromTheEyeToTheCar) {
    const HeadingCase c = GetParam();
    LookFrom(c.dx, c.dy);
    GlRecorder gl;
    gui.compass.Draw();
    EXPECT_NEAR(gui.compass.angle, -c.heading, 1e-4) << c.name;
    const std::vector<GlCall> turns = gl.Named("glRotatef");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].args, (std::vector<double>{gui.compass.angle, 0.0, 0.0, 1.0}));
}

INSTANTIATE_TEST_SUITE_P(Quarters, CompassHeadingTest,
                         ::testing::Values(HeadingCase{"camera south of the car", 0.0f, 30.0f, 0.0f},
                                           HeadingCase{"car west of the camera", -30.0f, 0.0f, 90.0f},
                                           HeadingCase{"camera north of the car", 0.0f, -30.0f, 180.0f},
                                           HeadingCase{"camera north-west", 30.0f, -30.0f, -135.0f},
                                           HeadingCase{"camera north-east", -30.0f, -30.0f, 135.0f},
                                           HeadingCase{"camera south-west", 30.0f, 30.0f, -45.0f},
                                           HeadingCase{"car east of the camera", 30.0f, 0.0f, -90.0f}));

// Straight above the car there is no direction: the card stays where it was and no
// NaN reaches GL.
TEST_F(CompassTest, EyeAboveTheCarKeepsThePreviousAngle) {
    LookFrom(-30.0f, 0.0f);
    gui.compass.Draw();
    ASSERT_NEAR(gui.compass.angle, -90.0f, 1e-4);
    LookFrom(0.0f, 0.0f);
    GlRecorder gl;
    gui.compass.Draw();
    EXPECT_NEAR(gui.compass.angle, -90.0f, 1e-4);
    for (const GlCall& call : gl.Calls())
        for (double a : call.args) ASSERT_FALSE(std::isnan(a)) << call.name;
}

// Each ring's texture coordinates follow its points, so the picture is laid around
// its centre the way the game cuts it; every piece faces the viewer (culling is on).
void ExpectRing(const RecordedPrimitive& ring, double inner, double innerTexture, double outer, double outerTexture,
                double turn) {
    ASSERT_EQ(ring.vertices.size(), 2u * 34);
    for (size_t i = 0; i < ring.vertices.size(); ++i) {
        const RecordedVertex& v = ring.vertices[i];
        const double r = i % 2 ? outer : inner, tr = i % 2 ? outerTexture : innerTexture;
        const double dx = v.x - 90.0, dy = v.y - 90.0;
        EXPECT_NEAR(std::hypot(dx, dy), r, 1e-3) << i;
        // Undo the card's turn to compare with the texture's own directions.
        const double a = -turn * M_PI / 180.0;
        const double ux = (dx * std::cos(a) - dy * std::sin(a)) / r, uy = (dx * std::sin(a) + dy * std::cos(a)) / r;
        EXPECT_NEAR(v.s, 0.5 + tr * ux, 1e-5) << i;
        EXPECT_NEAR(v.t, 0.5 + tr * uy, 1e-5) << i;
    }
    // Opens and closes at the top, so the first quad is empty.
    for (size_t k : {size_t{0}, size_t{2}, ring.vertices.size() - 2}) {
        EXPECT_NEAR(ring.vertices[k].s, 0.5, 1e-6);
        EXPECT_NEAR(ring.vertices[k].t, 0.5 + innerTexture, 1e-6);
    }
    for (size_t q = 2; q + 3 < ring.vertices.size(); q += 2) {
        const RecordedVertex &a = ring.vertices[q], &b = ring.vertices[q + 1], &c = ring.vertices[q + 3];
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0) << "quad " << q / 2;
    }
}

TEST_F(CompassTest, CardCentreAndBezelAreRingsAroundTheCompassCentre) {
    LookFrom(30.0f, 30.0f); // heading -45: the card turned by 45 degrees
    GlRecorder gl;
    gui.compass.Draw();
    EXPECT_EQ(gl.MatrixDepth(), 0);
    const RecordedGeometry geometry(gl);
    const std::vector<RecordedPrimitive> strips = geometry.OfMode(GL_QUAD_STRIP);
    const std::vector<RecordedPrimitive> fans = geometry.OfMode(GL_TRIANGLE_FAN);
    ASSERT_EQ(strips.size(), 2u);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(strips[0].texture, InstrumentFixture::compassTexture);
    ExpectRing(strips[0], 0.58 * 90, 0.26, 0.93 * 90, 0.42, 45.0);
    ExpectRing(strips[1], 0.89 * 90, 0.43, 90.0, 0.5, 0.0);

    const RecordedPrimitive& fan = fans[0];
    ASSERT_EQ(fan.vertices.size(), 34u);
    EXPECT_NEAR(fan.X(0), 90.0, 1e-4);
    EXPECT_NEAR(fan.Y(0), 90.0, 1e-4);
    EXPECT_NEAR(fan.vertices[0].s, 0.5, 1e-6);
    for (size_t i = 1; i < fan.vertices.size(); ++i) {
        const RecordedVertex& v = fan.vertices[i];
        EXPECT_NEAR(std::hypot(v.x - 90.0, v.y - 90.0), 63.0, 1e-3);
        EXPECT_NEAR(v.s, 0.5 + 0.28 * (v.x - 90.0) / 63.0, 1e-5);
        if (i + 1 < fan.vertices.size()) {
            const RecordedVertex& w = fan.vertices[i + 1];
            EXPECT_GT((v.x - 90.0) * (w.y - 90.0) - (v.y - 90.0) * (w.x - 90.0), 0.0) << i;
        }
    }
    EXPECT_NEAR(fan.X(33), 90.0, 1e-4); // closed at the top
    // The card first, then the centre and the bezel over it.
    EXPECT_LT(strips[0].vertices[0].z, fan.vertices[0].z);
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
