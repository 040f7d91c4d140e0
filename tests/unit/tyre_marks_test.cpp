/*
 * Checks the ring of tyre-mark quads. SetUp shortens the global mark period to 0.1 s and creates a
 * trail, Stretch runs frames through the shared timer while moving the wheel, and the tests read
 * the ring's current index, carried quad time and vertex positions. Only an open mark grows, so
 * each test calls BeginMark before stretching. TearDown destroys the trail and restores the period
 * so later tests see the global as they found it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Timer.h"
#include "game/shared/Settings.h"
#include "game/car/TyreMarks.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"

namespace {

class TyreMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        // The period is a global, so its old value is kept here and put back in TearDown.
        savedPeriod = tyreMarkPeriod;
        tyreMarkPeriod = 0.1f;
        // The wrap case below relies on this ring holding four quads: four cuts bring current back
        // to 0.
        marks.Create(4, 9);
    }
    void TearDown() override {
        marks.Destroy();
        tyreMarkPeriod = savedPeriod;
        ResetGameGlobals();
    }

    // Frames of the given lengths, the wheel moving 1 along +y each frame.
    void Stretch(const std::vector<float>& frames) {
        for (float dt : frames) {
            timer.frameTime = dt;
            y += 1.0f;
            // Both edge points sit at the same y, 0.3 apart in x, so the strip is 0.3 wide and
            // each frame lengthens it by 1.
            marks.ExtendMark(0.0f, y, 0.3f, y);
        }
    }

    BoxRecorder boxes;
    KTyreMarks marks;
    float savedPeriod = 0.0f;
    float y = 0.0f;
};

struct PeriodCase {
    const char* what;
    std::vector<float> frames;
    int current;     // quad being laid afterwards
    float carried;   // its quad time
};

TEST_F(TyreMarksTest, NewQuadsStartAtThePeriodWithTheRestCarried) {
    // A quad is cut only when its time goes strictly past the period, and one cut subtracts one
    // period however long the frame is. 0.03 four times reaches 0.12, cuts and carries 0.02; 0.35
    // cuts once and carries 0.25; 0.11 four times cuts every frame, carrying 0.01, 0.02, 0.03 and
    // 0.04, and the fourth cut wraps current to 0.
    const PeriodCase cases[] = {
        {"three short frames stay in the first quad", {0.03f, 0.03f, 0.03f}, 0, 0.09f},
        {"the fourth frame starts the second quad", {0.03f, 0.03f, 0.03f, 0.03f}, 1, 0.02f},
        {"exactly the period does not cut", {0.1f}, 0, 0.1f},
        {"one long frame starts one quad only", {0.35f}, 1, 0.25f},
        {"a full ring wraps to the start", {0.11f, 0.11f, 0.11f, 0.11f}, 0, 0.04f},
    };
    for (const PeriodCase& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case starts from an empty ring with y back at 0, so no case sees another's quads.
        marks.Clear();
        y = 0.0f;
        marks.BeginMark(0.0f, 0.0f, 0.3f, 0.0f);
        Stretch(k.frames);
        EXPECT_EQ(marks.current, k.current);
        EXPECT_NEAR(marks.quadTime, k.carried, 1e-5);
    }
}

TEST_F(TyreMarksTest, QuadsRunFromWhereTheyBeganToWhereTheWheelIs) {
    marks.BeginMark(0.0f, 0.0f, 0.3f, 0.0f);
    Stretch({0.05f, 0.06f, 0.05f}); // the second frame cuts the first quad
    // The first quad ends at y 2, where the 0.11 s reached in the second frame cut it; the second
    // quad starts there and follows the wheel to y 3.
    const KTyreQuad& first = marks.quads[0];
    const float expectFirst[4][2] = {{0, 0}, {0.3f, 0}, {0.3f, 2}, {0, 2}};
    const KTyreQuad& second = marks.quads[1];
    const float expectSecond[4][2] = {{0, 2}, {0.3f, 2}, {0.3f, 3}, {0, 3}};
    for (int v = 0; v < 4; ++v)
        for (int a = 0; a < 2; ++a) {
            EXPECT_FLOAT_EQ(first.v[v][a], expectFirst[v][a]) << v << "," << a;
            EXPECT_FLOAT_EQ(second.v[v][a], expectSecond[v][a]) << v << "," << a;
        }
    // Driving forward with the strip to the wheel's right winds counter-clockwise, so the
    // quads face up under back-face culling.
    double area = 0.0;
    // Shoelace sum over the four corners: for the first quad it is 0 + 0.6 + 0.6 + 0 = 1.2, twice
    // its area, and positive for counter-clockwise order.
    for (int v = 0; v < 4; ++v) {
        const float* p = first.v[v];
        const float* q = first.v[(v + 1) % 4];
        area += p[0] * q[1] - q[0] * p[1];
    }
    EXPECT_GT(area, 0.0);
}

TEST_F(TyreMarksTest, AClosedMarkStaysAsLaidAndTheNextStartsInAFreshQuad) {
    marks.BeginMark(0.0f, 0.0f, 0.3f, 0.0f);
    Stretch({0.05f});
    // EndMark closes the trail and moves current on, so the BeginMark below writes quad 1 and
    // leaves quad 0's far edge at y 1.
    marks.EndMark();
    EXPECT_FALSE(marks.laying);
    Stretch({0.05f}); // a closed trail does not stretch
    EXPECT_FLOAT_EQ(marks.quads[0].v[2][1], 1.0f);
    marks.BeginMark(5.0f, 5.0f, 5.3f, 5.0f);
    EXPECT_EQ(marks.current, 1);
    EXPECT_FLOAT_EQ(marks.quads[0].v[2][1], 1.0f);
    EXPECT_FLOAT_EQ(marks.quads[1].v[0][0], 5.0f);
    // The ring advances even when no mark was open.
    marks.EndMark();
    marks.EndMark();
    // Each EndMark advances one slot, so current goes from 1 to 3.
    EXPECT_EQ(marks.current, 3);
}

TEST_F(TyreMarksTest, ClearEmptiesTheRing) {
    marks.BeginMark(1.0f, 1.0f, 1.3f, 1.0f);
    // Two 0.15 s frames cut twice, so several quads hold non-zero vertices before Clear.
    Stretch({0.15f, 0.15f});
    marks.Clear();
    EXPECT_FALSE(marks.laying);
    EXPECT_EQ(marks.current, 0);
    EXPECT_EQ(marks.quadTime, 0.0f);
    for (int q = 0; q < marks.capacity; ++q)
        for (int v = 0; v < 4; ++v) EXPECT_EQ(marks.quads[q].v[v][0], 0.0f);
}

TEST_F(TyreMarksTest, ATrailNotCreatedOrDestroyedIgnoresEveryCall) {
    KTyreMarks never;
    never.BeginMark(1, 1, 2, 1);
    never.ExtendMark(1, 2, 2, 2);
    never.Clear();
    EXPECT_FALSE(never.laying);
    // A trail that was never created keeps a null quad array and stays not laying through every
    // call above.
    EXPECT_EQ(never.quads, nullptr);

    marks.Destroy();
    // Destroy drops the created flag, the capacity and the array together, so the calls below find
    // nothing to write.
    EXPECT_FALSE(marks.created);
    EXPECT_EQ(marks.capacity, 0);
    EXPECT_EQ(marks.quads, nullptr);
    marks.BeginMark(1, 1, 2, 1); // would write freed memory if the flag stayed set
    marks.ExtendMark(1, 2, 2, 2);
    marks.Clear();
    EXPECT_FALSE(marks.laying);
}

} // namespace
