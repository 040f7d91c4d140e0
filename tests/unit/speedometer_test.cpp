#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <limits>

#include "game/gui/Gui.h"
#include "game/shared/HudValues.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/InstrumentFixture.h"
#include "support/RecordedGeometry.h"

namespace {

// The dial's centre on the screen: the instrument stands at (747, 0).
const double centreX = 747.0 + 93.0, centreY = 91.0;

// Degrees counter-clockwise from straight up of the way from the dial's centre to the
// middle of a needle quad's far edge, in (-180, 180].
double Direction(const RecordedPrimitive& needle) {
    const double x = (needle.X(2) + needle.X(3)) / 2 - centreX, y = (needle.Y(2) + needle.Y(3)) / 2 - centreY;
    return std::atan2(-x, y) * 180.0 / M_PI;
}

double Distance(const RecordedPrimitive& needle, size_t i) {
    return std::hypot(needle.X(i) - centreX, needle.Y(i) - centreY);
}

// The same direction, whatever the number of whole turns between them.
void ExpectSameDirection(double actual, double expected) {
    const double off = std::remainder(actual - expected, 360.0);
    EXPECT_NEAR(off, 0.0, 1e-3) << actual << " vs " << expected;
}

class SpeedometerTest : public ::testing::Test {
protected:
    // The quads in drawing order: dial, speed needle, rev marker, frame, then the gear
    // cell (when there is one) and the two lamps.
    std::vector<RecordedPrimitive> Draw() {
        GlRecorder gl;
        gui.speedometer.Draw();
        EXPECT_EQ(gl.MatrixDepth(), 0);
        return RecordedGeometry(gl).OfMode(GL_QUADS);
    }

    BoxRecorder boxes;
    InstrumentFixture instruments;
};

TEST_F(SpeedometerTest, DialFrameAndNeedlesAreDrawnInLayers) {
    const std::vector<RecordedPrimitive> quads = Draw();
    ASSERT_EQ(quads.size(), 5u);
    const RecordedPrimitive& dial = quads[0];
    EXPECT_EQ(dial.texture, InstrumentFixture::speedometerTexture);
    EXPECT_TRUE(dial.textured);
    EXPECT_NEAR(dial.X(0), 775.0, 1e-3);
    EXPECT_NEAR(dial.Y(0), 26.0, 1e-3);
    EXPECT_NEAR(dial.X(2), 952.0, 1e-3);
    EXPECT_NEAR(dial.Y(2), 156.0, 1e-3);
    const RecordedPrimitive& frame = quads[3];
    EXPECT_NEAR(frame.X(0), 747.0, 1e-3);
    EXPECT_NEAR(frame.X(2), 1024.0, 1e-3);
    EXPECT_NEAR(frame.Y(2), 183.0, 1e-3);
    // Frame over needles over dial, whatever the depth test would make of it.
    EXPECT_LT(dial.vertices[0].z, quads[1].vertices[0].z);
    EXPECT_LT(quads[1].vertices[0].z, frame.vertices[0].z);
    EXPECT_LT(frame.vertices[0].z, quads[4].vertices[0].z);
    // The needles' texture lies along s, with the base at s 0.828.
    EXPECT_NEAR(quads[1].vertices[0].s, 0.828, 1e-6);
    EXPECT_NEAR(quads[1].vertices[2].s, 0.305, 1e-6);
    EXPECT_NEAR(quads[2].vertices[0].s, 0.5, 1e-6);
    EXPECT_TRUE(boxes.boxes().empty());
}

struct NeedleCase {
    float kmh, rpm;
    double needle, marker; // degrees counter-clockwise from straight up
};

class NeedleAngleTest : public SpeedometerTest, public ::testing::WithParamInterface<NeedleCase> {};

// One turn per 320 km/h, clockwise from 135 degrees left of up; the rev marker 70
// degrees counter-clockwise per 6000 rpm from 125 degrees right of up, at any speed.
TEST_P(NeedleAngleTest, NeedleAndRevMarkerPointWhereTheValuesSay) {
    const NeedleCase c = GetParam();
    hudSpeedKmh = c.kmh;
    hudRpm = c.rpm;
    const std::vector<RecordedPrimitive> quads = Draw();
    ASSERT_EQ(quads.size(), 5u);
    ExpectSameDirection(Direction(quads[1]), c.needle);
    ExpectSameDirection(Direction(quads[2]), c.marker);
    EXPECT_NEAR(Distance(quads[1], 2), std::hypot(4.0, 60.0), 1e-3);
    EXPECT_NEAR(Distance(quads[2], 0), std::hypot(4.0, 70.0), 1e-3);
    EXPECT_NEAR(Distance(quads[2], 2), std::hypot(4.0, 105.0), 1e-3);
    EXPECT_FLOAT_EQ(gui.speedometer.speedAngle, c.kmh / 320.0f * 360.0f);
    EXPECT_FLOAT_EQ(gui.speedometer.rpmAngle, 70.0f * c.rpm / 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, NeedleAngleTest,
                         ::testing::Values(NeedleCase{0.0f, 0.0f, 135.0, -125.0}, NeedleCase{160.0f, 6.0f, -45.0, -55.0},
                                           NeedleCase{320.0f, 3.0f, 135.0, -90.0},
                                           NeedleCase{120.0f, 0.0f, 0.0, -125.0},
                                           NeedleCase{-40.0f, 7.9f, 180.0, -32.8333}));

TEST_F(SpeedometerTest, GearCellsComeFromTheirPlacesInThePicture) {
    const double cells[7][4] = {{0.656, 0.828, 0.602, 0.801}, {0.828, 0.999, 0.801, 0.999},
                                {0.828, 0.999, 0.602, 0.801}, {0.828, 0.999, 0.402, 0.602},
                                {0.828, 0.999, 0.203, 0.402}, {0.828, 0.999, 0.004, 0.203},
                                {0.656, 0.828, 0.801, 0.999}};
    for (int gear = 0; gear <= 6; ++gear) {
        hudGear = gear;
        const std::vector<RecordedPrimitive> quads = Draw();
        ASSERT_EQ(quads.size(), 5u);
        const RecordedPrimitive& last = quads[4];
        ASSERT_EQ(last.vertices.size(), 12u) << gear;
        const RecordedVertex& low = last.vertices[0];
        const RecordedVertex& high = last.vertices[2];
        EXPECT_NEAR(low.s, cells[gear][0], 1e-6) << gear;
        EXPECT_NEAR(high.s, cells[gear][1], 1e-6) << gear;
        EXPECT_NEAR(low.t, cells[gear][2], 1e-6) << gear;
        EXPECT_NEAR(high.t, cells[gear][3], 1e-6) << gear;
        EXPECT_NEAR(low.x, 962.0, 1e-3);
        EXPECT_NEAR(low.y, 30.0, 1e-3);
        EXPECT_NEAR(high.x, 1014.0, 1e-3);
        EXPECT_NEAR(high.y, 90.0, 1e-3);
    }
    for (int gear : {-1, 7}) {
        hudGear = gear;
        const std::vector<RecordedPrimitive> quads = Draw();
        ASSERT_EQ(quads.size(), 5u);
        EXPECT_EQ(quads[4].vertices.size(), 8u) << "only the two lamps for gear " << gear;
    }
}

struct LampCase {
    bool engineOn;
    float rpm, maxRpm;
    double engineT0, shiftT0;
};

class LampTest : public SpeedometerTest, public ::testing::WithParamInterface<LampCase> {};

// The lamps are the last two quads: the engine lamp above the shift lamp.
TEST_P(LampTest, LampsShowTheEngineAndTheShiftPoint) {
    const LampCase c = GetParam();
    hudEngineOn = c.engineOn;
    hudRpm = c.rpm;
    hudMaxRpm = c.maxRpm;
    hudGear = 3;
    const std::vector<RecordedPrimitive> quads = Draw();
    ASSERT_EQ(quads.size(), 5u);
    ASSERT_EQ(quads[4].vertices.size(), 12u);
    const RecordedVertex* engine = &quads[4].vertices[4];
    const RecordedVertex* shift = &quads[4].vertices[8];
    EXPECT_NEAR(engine[0].y, 130.0, 1e-3);
    EXPECT_NEAR(shift[0].y, 97.0, 1e-3);
    EXPECT_NEAR(engine[0].t, c.engineT0, 1e-6);
    EXPECT_NEAR(shift[0].t, c.shiftT0, 1e-6);
}

const float notANumber = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Values, LampTest,
                         ::testing::Values(LampCase{true, 5.7f, 7.0f, 0.564, 0.783}, LampCase{false, 5.5f, 7.0f, 0.674, 0.893},
                                           LampCase{true, 7.0f, 7.0f, 0.564, 0.783},
                                           LampCase{true, notANumber, 7.0f, 0.564, 0.783},
                                           LampCase{true, 3.0f, notANumber, 0.564, 0.783}));

TEST(SpeedometerSetUp, DrawsNothingUntilSetUp) {
    KSpeedometer speedometer;
    GlRecorder gl;
    speedometer.Draw();
    EXPECT_TRUE(gl.Calls().empty());
}

} // namespace
