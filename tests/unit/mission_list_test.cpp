/*
 * Tests the global missionList with two missions whose description files MissionFixture writes
 * into a folder. Create loads titles and pictures and opens only the first mission; Select starts
 * a mission, and each Update moves it on by frameTime until the car reaches the zone or the clock
 * runs out. A finished mission sets won and resultPending, raises stateChange and asks for
 * STATE_MISSION_SELECT. frameTime is a shared global, so the fixture sets it in SetUp and puts it
 * back to zero in TearDown, keeping it out of other tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameValues.h"
#include "game/car/Car.h"
#include "game/missions/MissionList.h"
#include "game/shared/ScreenState.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/MissionFixture.h"

namespace {

// The first mission's zone centre. The car counts as in the zone when it is less than 15 from this
// point in both x and y.
const float zoneX = -1359.0f, zoneY = 206.0f;

class MissionListTest : public ::testing::Test {
protected:
    // Both description files must exist before Create reads them; a missing one raises a message
    // box, as the create tests show.
    void SetUp() override {
        fixture.WriteBothDescriptions();
        fixture.Create();
        // One sixtieth of a second per frame, so 3600 Updates make one minute of mission time.
        frameTime = 1.0f / 60;
    }
    void TearDown() override { frameTime = 0.0f; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) missionList.Update();
    }
    // Runs the first mission until its clock has the given time left.
    void RunClockDownTo(float seconds) {
        // Writes the time straight into the clock instead of running frames. It is set half a
        // frame above the target, so one Update takes it to the target or past it; with 0 the
        // clock runs out in that very frame.
        missionList.current->timer.time = seconds + frameTime / 2;
    }

    // Collects the message boxes raised while it lives; boxes() gives their texts.
    BoxRecorder boxes;
    MissionFixture fixture;
};

// Straight after Create the first mission is open, the second is locked, and nothing runs until a
// mission is chosen.
TEST_F(MissionListTest, CreateOpensTheFirstMissionAndWaitsForAChoice) {
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(missionList.status[0], MISSION_OPEN);
    EXPECT_EQ(missionList.status[1], MISSION_LOCKED);
    EXPECT_TRUE(missionList.loaded);
    EXPECT_FALSE(missionList.running);
    ASSERT_EQ(missionList.current, missionList.missions[0]);
    EXPECT_STREQ(missionList.missions[0]->title, "Skubus siuntinys");
    EXPECT_STREQ(missionList.missions[1]->title, "Laisvas vaziavimas");
    EXPECT_EQ(missionList.missions[0]->text.count, 2);
    EXPECT_EQ(missionList.missions[0]->picture, MissionFixture::firstPicture);
    EXPECT_EQ(missionList.missions[1]->picture, MissionFixture::firstPicture + 1);
    // Not chosen yet: nothing runs.
    Frames(3);
    // With no Select, three Updates leave the mission in MISSION_RESET and ask for no screen
    // change.
    EXPECT_EQ(missionList.current->state, MISSION_RESET);
    EXPECT_FALSE(stateChange);
}

// Only the first description is written. Create still finishes: it leaves the second title null,
// raises exactly one box naming the path it tried, and marks the list loaded.
TEST(MissionListCreateTest, AMissingDescriptionLeavesTheMissionWithoutATitle) {
    BoxRecorder boxes;
    MissionFixture fixture;
    fixture.WriteDescription(1, "Skubus siuntinys\n");
    fixture.Create();
    EXPECT_STREQ(missionList.missions[0]->title, "Skubus siuntinys");
    EXPECT_EQ(missionList.missions[1]->title, nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Nerastas failas '" + fixture.folder.path + "duomenys/misijos/m02/apr.txt'");
    EXPECT_TRUE(missionList.loaded);
}

// A game folder deeper than the old path limit of 260 characters: the description's
// path is formed whole, so it is still found.
TEST(MissionListCreateTest, ADeepGameFolderStillFindsTheDescriptions) {
    BoxRecorder boxes;
    MissionFixture fixture;
    // Three 100-character levels plus slashes, so together with the folder's own path the game
    // folder is over 300 characters, as checked below.
    const std::string deep = std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c') + "/";
    fixture.folder.Write(deep + "duomenys/misijos/m01/apr.txt", "Skubus siuntinys\n");
    fixture.folder.Write(deep + "duomenys/misijos/m02/apr.txt", "Laisvas vaziavimas\n");
    const std::string gameDir = fixture.folder.path + deep;
    ASSERT_GT(gameDir.size(), 300u);
    // Create is given the deep game folder directly rather than going through fixture.Create.
    missionList.Create(gameDir.c_str());
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_STREQ(missionList.missions[0]->title, "Skubus siuntinys");
    EXPECT_STREQ(missionList.missions[1]->title, "Laisvas vaziavimas");
}

// Without Create, each draw entry point returns without making a single GL call.
TEST(MissionListCreateTest, DrawHooksDoNothingBeforeCreate) {
    MissionFixture fixture;
    GlRecorder gl;
    missionList.DrawScene();
    missionList.DrawShadows();
    missionList.DrawBlended();
    missionList.DrawHud();
    missionList.DrawMap();
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(MissionListTest, ReachingTheZoneWinsAndOpensTheNextMission) {
    missionList.Select(0);
    EXPECT_TRUE(missionList.running);
    Frames(10);
    EXPECT_FALSE(stateChange);
    // Inside by less than 15 in x and y; the height does not matter.
    MissionFixture::PlaceCar(zoneX + 10, zoneY - 10, 30);
    // One frame inside the zone wins. The first mission is marked done, the second opens, won
    // becomes 1 and the selection screen is asked for.
    Frames(1);
    EXPECT_EQ(missionList.status[0], MISSION_DONE);
    EXPECT_EQ(missionList.status[1], MISSION_OPEN);
    EXPECT_EQ(missionList.won, 1);
    EXPECT_TRUE(missionList.resultPending);
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_MISSION_SELECT);
}

// Exactly 15 off in x is not inside, so five frames leave the mission running.
TEST_F(MissionListTest, TheRimOfTheZoneIsOutside) {
    missionList.Select(0);
    MissionFixture::PlaceCar(zoneX + 15, zoneY);
    Frames(5);
    EXPECT_FALSE(stateChange);
    EXPECT_EQ(missionList.current->state, MISSION_RUNNING);
}

TEST_F(MissionListTest, TheClockRunningOutLosesAndKeepsTheStatuses) {
    missionList.Select(0);
    // 3598 frames at 1/60 s come to about 59.97 s, still under the 60 s limit; the next three
    // frames pass it.
    Frames(60 * 60 - 2);
    EXPECT_FALSE(stateChange) << "not yet out after 59.97 s";
    Frames(3);
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_MISSION_SELECT);
    // A loss sets won to 0 and resultPending, but leaves both statuses as they were.
    EXPECT_EQ(missionList.won, 0);
    EXPECT_TRUE(missionList.resultPending);
    EXPECT_EQ(missionList.status[0], MISSION_OPEN);
    EXPECT_EQ(missionList.status[1], MISSION_LOCKED);
}

// The clock runs out in the same frame that finds the car in the zone. Running out of time wins
// over reaching the zone, so the mission is lost and the second stays locked.
TEST_F(MissionListTest, InsideTheZoneAsTheClockRunsOutIsALoss) {
    missionList.Select(0);
    RunClockDownTo(0);
    MissionFixture::PlaceCar(zoneX, zoneY);
    Frames(1);
    EXPECT_TRUE(missionList.resultPending);
    EXPECT_EQ(missionList.won, 0);
    EXPECT_EQ(missionList.status[1], MISSION_LOCKED);
}

TEST_F(MissionListTest, ChoosingAgainAfterAWinRestartsTheClockAndPutsTheCarAtTheStart) {
    missionList.Select(0);
    MissionFixture::PlaceCar(zoneX, zoneY);
    Frames(1);
    ASSERT_EQ(missionList.won, 1);
    KMisija& first = *missionList.missions[0];
    const float* zoneCentre = first.zone.point;
    // Choosing the won mission again sets the clock back to 60 s and running, and clears
    // resultPending. It keeps the statuses the win set and puts the car at (100, -500).
    missionList.Select(0);
    EXPECT_FLOAT_EQ(first.timer.time, 60);
    EXPECT_TRUE(first.timer.running);
    EXPECT_FALSE(first.timer.finished);
    EXPECT_EQ(first.state, MISSION_RESET);
    EXPECT_FALSE(missionList.resultPending);
    // Compares pointers: the zone keeps the same point array across the restart.
    EXPECT_EQ(first.zone.point, zoneCentre) << "the zone is set once";
    EXPECT_EQ(missionList.status[0], MISSION_DONE);
    EXPECT_EQ(missionList.status[1], MISSION_OPEN);
    EXPECT_FLOAT_EQ(playerCar.pos[0], 100);
    EXPECT_FLOAT_EQ(playerCar.pos[1], -500);
}

TEST_F(MissionListTest, IndicesOutsideTheListChooseTheNearestMission) {
    // Select clamps its index: 5 becomes the last index, 1, and -1 becomes 0.
    missionList.Select(5);
    EXPECT_EQ(missionList.currentIndex, 1);
    EXPECT_EQ(missionList.current, missionList.missions[1]);
    missionList.Select(-1);
    EXPECT_EQ(missionList.currentIndex, 0);
    EXPECT_EQ(missionList.current, missionList.missions[0]);
}

// The second mission has no end: two minutes in the zone change nothing. It also draws nothing on
// the display or on the map.
TEST_F(MissionListTest, FreeDrivingNeverEnds) {
    missionList.Select(1);
    MissionFixture::PlaceCar(zoneX, zoneY);
    Frames(2 * 60 * 60);
    EXPECT_FALSE(stateChange);
    EXPECT_EQ(missionList.current->state, MISSION_RUNNING);
    EXPECT_EQ(missionList.status[0], MISSION_OPEN);
    EXPECT_EQ(missionList.status[1], MISSION_LOCKED);
    GlRecorder gl;
    missionList.DrawHud();
    missionList.DrawMap();
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(MissionListTest, TheFirstMissionDrawsItsClockOnTheDisplayAndItsZoneOnTheMap) {
    missionList.Select(0);
    Frames(1);
    GlRecorder gl;
    missionList.DrawHud();
    // The clock is drawn once, at raster position (950, 740).
    EXPECT_EQ(gl.Count("glRasterPos2f", {950, 740}), 1u);
    gl.Clear();
    missionList.DrawMap();
    // The zone is drawn as one triangle fan, moved to the zone centre.
    EXPECT_EQ(gl.Count("glTranslatef", {zoneX, zoneY, 0}), 1u);
    EXPECT_EQ(gl.Count("glBegin", {GL_TRIANGLE_FAN}), 1u);
}

} // namespace
