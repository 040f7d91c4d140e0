/*
 * Unit tests for KCar's controls: gear changes limited by speed and gear count, an engine that
 * will not start once the car is wrecked, the shared skid effects that open and close tyre-mark
 * strips, Reset placing the car from the road graph in gameMap, and the octagonal outline turned
 * to the heading. Each case builds a fresh CarFixture, sets car fields directly, calls one method
 * and reads fields back. SetUp resets the game globals first so no case sees another's state, and
 * BoxRecorder captures any message box raised. CarResetTest points gameMap at a road vector it
 * owns and clears that pointer in TearDown, so no later test reads the vector after the fixture is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Road.h"
#include "game/car/Car.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/CarFixture.h"
#include "support/GameState.h"

namespace {

class CarControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameGlobals(); }
    BoxRecorder boxes;
};

// The cases pin the thresholds. Leaving reverse upward works at 0.5 m/s but not at 1.5 m/s, though
// rpm still drops to 3.0 there. Without the clutch an upshift sets rpm to 3.0, and with it the
// revs stay. The top gear and a one-gear car stay put. Dropping into reverse needs speed strictly
// below 1 m/s: 0.99 passes and 1.0 is refused.
TEST_F(CarControlsTest, GearChangesFollowSpeedLimits) {
    struct Case {
        const char* what;
        int gearCount;
        uint32_t gear;
        float speed;
        bool clutch;
        float rpm;
        bool up; // GearUp, else GearDown
        uint32_t gearAfter;
        float rpmAfter;
    } cases[] = {
        {"up out of reverse, slow", 6, 0, 0.5f, false, 5.0f, true, 1, 3.0f},
        {"up out of reverse, rolling back", 6, 0, 1.5f, false, 5.0f, true, 0, 3.0f},
        {"up with the clutch keeps the revs", 6, 2, 10.0f, true, 5.0f, true, 3, 5.0f},
        {"up in the top gear stays", 6, 6, 40.0f, false, 7.0f, true, 6, 7.0f},
        {"one-gear car at speed stays in gear", 1, 1, 20.0f, false, 7.0f, true, 1, 7.0f},
        {"down to reverse, nearly stopped", 6, 1, 0.99f, false, 1.0f, false, 0, 1.0f},
        {"down to reverse refused at 1 m/s", 6, 1, 1.0f, false, 1.0f, false, 1, 1.0f},
        {"down in reverse stays", 6, 0, 0.0f, false, 1.0f, false, 0, 1.0f},
        {"down from third", 6, 3, 20.0f, false, 4.0f, false, 2, 4.0f},
    };
    for (const Case& c : cases) {
        // The constructor argument sets how many forward gears the car has, so the top-gear and
        // one-gear cases have a real upper limit to hit.
        CarFixture f(c.gearCount);
        f.car.gear = c.gear;
        f.car.speed = c.speed;
        f.car.clutch = c.clutch;
        f.car.rpm = c.rpm;
        if (c.up)
            f.car.GearUp();
        else
            f.car.GearDown();
        EXPECT_EQ(f.car.gear, c.gearAfter) << c.what;
        EXPECT_FLOAT_EQ(f.car.rpm, c.rpmAfter) << c.what;
    }
}

TEST_F(CarControlsTest, WreckedEngineDoesNotStart) {
    const struct {
        float life;
        bool runs;
    } cases[] = {{0.0011f, false}, {0.0012f, true}, {100.0f, true}};
    for (const auto& c : cases) {
        CarFixture f;
        f.car.life = c.life;
        f.car.SetEngine(true);
        EXPECT_EQ(f.car.engineOn, c.runs) << c.life;
    }
}

// The skid effects are one set kept alive by any of wheelspin, slide and handbrake: a
// mark is open exactly while one of them holds, and each end of the effects closes the
// marks once (the ring moves on by one).
TEST_F(CarControlsTest, SkidEffectsLastWhileAnySkidStateHolds) {
    enum Op { spinOn, spinOff, slideOn, slideOff, handbrakeOff };
    struct Case {
        const char* what;
        bool handbrakeHeld;
        std::vector<Op> ops;
        int closedMarks;
    } cases[] = {
        {"wheelspin alone", false, {spinOn, spinOff}, 1},
        {"slide during wheelspin opens no second mark", false, {spinOn, slideOn, spinOff, slideOff}, 1},
        {"repeated starts and stops", false, {spinOn, spinOn, spinOff, spinOff}, 1},
        {"handbrake keeps the effects after the wheelspin", true, {spinOn, spinOff, handbrakeOff}, 1},
        {"stops without a start do nothing", false, {spinOff, slideOff, handbrakeOff}, 0},
        {"two separate skids", false, {slideOn, slideOff, spinOn, spinOff}, 2},
    };
    for (const Case& c : cases) {
        CarFixture f;
        f.car.handbrake = c.handbrakeHeld;
        for (Op op : c.ops) {
            switch (op) {
            case spinOn: f.car.StartWheelspin(); break;
            case spinOff: f.car.StopWheelspin(); break;
            case slideOn: f.car.StartSlide(); break;
            case slideOff:
                f.car.slideTimer = 0.0f; // a slide ends only once its second has run out
                f.car.StopSlide();
                break;
            case handbrakeOff: f.car.SetHandbrake(false); break;
            }
            // This is checked after every step, not only at the end, so a mark opened or closed at
            // the wrong moment mid-sequence is caught.
            const bool held = f.car.wheelspin || f.car.sliding || f.car.handbrake;
            EXPECT_EQ(f.car.marksA.laying, held) << c.what;
            EXPECT_EQ(f.car.marksB.laying, held) << c.what;
        }
        // current is the ring position of each wheel's marks and advances by one per closed mark,
        // so it counts the closes; both wheels' rings must move together.
        EXPECT_EQ(f.car.marksA.current, c.closedMarks) << c.what;
        EXPECT_EQ(f.car.marksB.current, c.closedMarks) << c.what;
    }
}

// StopSlide with 0.2 s left leaves the slide going, and a new StartSlide rearms the timer to the
// full 1.0 s.
TEST_F(CarControlsTest, SlideLastsAtLeastItsTimer) {
    CarFixture f;
    f.car.StartSlide();
    f.car.slideTimer = 0.2f;
    f.car.StopSlide();
    EXPECT_TRUE(f.car.sliding);
    f.car.StartSlide();
    EXPECT_FLOAT_EQ(f.car.slideTimer, 1.0f);
}

// With the wheels 1.5 apart along x, each new quad spans 0.3 (1.5 / 5) towards wheel B's side:
// wheel A at 0 gives 0 to 0.3, and wheel B at 1.5 gives 1.5 to 1.8.
TEST_F(CarControlsTest, MarksAreAFifthOfTheTrackWideOnWheelBSide) {
    CarFixture f;
    f.car.rearWheelA[0] = 0.0f, f.car.rearWheelA[1] = 0.0f;
    f.car.rearWheelB[0] = 1.5f, f.car.rearWheelB[1] = 0.0f;
    f.car.StartWheelspin();
    const KTyreQuad& a = f.car.marksA.quads[0];
    const KTyreQuad& b = f.car.marksB.quads[0];
    EXPECT_FLOAT_EQ(a.v[0][0], 0.0f);
    EXPECT_FLOAT_EQ(a.v[1][0], 0.3f);
    EXPECT_FLOAT_EQ(b.v[0][0], 1.5f);
    EXPECT_FLOAT_EQ(b.v[1][0], 1.8f);
}

class CarResetTest : public CarControlsTest {
protected:
    void TearDown() override {
        gameMap.roads = nullptr;
        gameMap.roadCount = 0;
    }
    // The vector is kept in the fixture so gameMap.roads stays valid for the whole test.
    void UseRoads(std::vector<KRoad> list) {
        roads = std::move(list);
        gameMap.roads = roads.data();
        gameMap.roadCount = static_cast<uint32_t>(roads.size());
    }
    std::vector<KRoad> roads;
};

TEST_F(CarResetTest, PlacesTheCarAtTheEndOfRoadTwoFacingRoadFour) {
    // Road index 2 gives the position from its third and fourth fields (70, -80), and road index 4
    // gives the heading from its fifth field (135); the other roads carry values that must not
    // appear.
    UseRoads({{0, 0, 1, 1, 0}, {0, 0, 2, 2, 0}, {5, 6, 70, -80, 10}, {0, 0, 3, 3, 0}, {0, 0, 4, 4, 135}});
    CarFixture f;
    f.Place(100, 100, 0);
    f.car.gear = 3, f.car.rpm = 5, f.car.speed = 20, f.car.wheelSpeed = 20, f.car.life = 12;
    f.car.StartWheelspin();
    f.car.Reset();
    EXPECT_FLOAT_EQ(f.car.pos[0], 70.0f);
    EXPECT_FLOAT_EQ(f.car.pos[1], -80.0f);
    EXPECT_FLOAT_EQ(f.car.basePos[0], 70.0f);
    EXPECT_FLOAT_EQ(f.car.candPos[1], -80.0f);
    EXPECT_FLOAT_EQ(f.car.heading, 135.0f);
    EXPECT_FLOAT_EQ(f.car.nextHeading, 135.0f);
    EXPECT_EQ(f.car.gear, 1u);
    EXPECT_EQ(f.car.rpm, 0.0f);
    EXPECT_EQ(f.car.speed, 0.0f);
    EXPECT_FLOAT_EQ(f.car.life, 100.0f);
    EXPECT_FALSE(f.car.engineOn);
    EXPECT_FALSE(f.car.marksA.laying);
    EXPECT_EQ(f.car.marksA.current, 0);
    // With five roads the graph is long enough, so no box with the short-graph text may have been
    // raised.
    for (const RecordedBox& box : boxes.boxes()) EXPECT_EQ(box.text.find("keliu"), std::string::npos);
}

// A drive that ends in a skid: the looping skid sound, the smokes and the skid states
// all stop, and the next skid starts its effects afresh.
TEST_F(CarResetTest, StopsTheSkidThatWasGoingOn) {
    UseRoads({{0, 0, 1, 1, 0}, {0, 0, 2, 2, 0}, {5, 6, 70, -80, 10}, {0, 0, 3, 3, 0}, {0, 0, 4, 4, 135}});
    CarFixture f;
    f.car.StartWheelspin();
    f.car.StartSlide();
    // This precondition makes sure the skid sound really was playing, so its stop after Reset
    // means something.
    ASSERT_TRUE(f.car.sounds[KCar::skidSlot].playing);
    f.car.Reset();
    EXPECT_FALSE(f.car.sounds[KCar::skidSlot].playing);
    EXPECT_FALSE(f.car.wheelspin);
    EXPECT_FALSE(f.car.sliding);
    EXPECT_FALSE(f.car.wheelSmokeA.running);
    EXPECT_FALSE(f.car.wheelSmokeB.running);
    // A fresh wheelspin must restart the sound and the marks, which shows Reset cleared the skid
    // state without blocking the next skid.
    f.car.StartWheelspin();
    EXPECT_TRUE(f.car.sounds[KCar::skidSlot].playing);
    EXPECT_TRUE(f.car.marksA.laying);
}

// Four roads have no road 4: the car goes to the first road's end, with a box.
TEST_F(CarResetTest, ShortRoadGraphIsRefusedWithoutReadingPastIt) {
    // Only indices 0 to 3 exist, so the fallback is road 0: position (11, 12) and heading 30, plus
    // exactly one box.
    UseRoads({{0, 0, 11, 12, 30}, {0, 0, 2, 2, 0}, {0, 0, 3, 3, 0}, {0, 0, 4, 4, 0}});
    CarFixture f;
    f.car.Reset();
    EXPECT_FLOAT_EQ(f.car.pos[0], 11.0f);
    EXPECT_FLOAT_EQ(f.car.pos[1], 12.0f);
    EXPECT_FLOAT_EQ(f.car.heading, 30.0f);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("keliu"), std::string::npos);
}

// Facing along an axis, the octagon's sides are vertical in the world; they must still
// give finite lines, or no crossing with them would ever be found.
TEST_F(CarControlsTest, OutlineHasFiniteEdgesAtAxisHeadings) {
    // Each heading is a multiple of 90, the angles at which some octagon edges run parallel to the
    // world y axis in slope/intercept form.
    for (float heading : {0.0f, 90.0f, 180.0f, -90.0f}) {
        CarFixture f;
        f.Place(10, 20, heading);
        f.car.UpdateOutline();
        for (int i = 0; i < f.car.outlineCount; ++i) {
            EXPECT_TRUE(std::isfinite(f.car.outline[i].slope)) << heading << " edge " << i;
            EXPECT_TRUE(std::isfinite(f.car.outline[i].intercept)) << heading << " edge " << i;
        }
    }
}

TEST_F(CarControlsTest, OutlineIsTheBodyTurnedToTheHeading) {
    CarFixture f;
    f.Place(10, 20, 90); // facing -x: the car's front (+y) points to -x, its right (+x) to +y
    f.car.UpdateOutline();
    // Outline point 3 is (w, half - cut) = (0.89, 1.95).
    EXPECT_NEAR(f.car.outline[3].x, 10.0f - 1.95f, 0.02f);
    // At heading 90 a car-frame point (px, py) lands at (x - py, y + px), so y is 20 + 0.89.
    EXPECT_NEAR(f.car.outline[3].y, 20.0f + 0.89f, 1e-4f);
}

} // namespace
