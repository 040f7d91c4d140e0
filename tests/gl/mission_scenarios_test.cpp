// The missions played in the real game loop with a fixed frame step: the first won by
// driving to its zone along the roads, the first lost by standing still, free driving
// that never ends, and a mission that ends while the game is paused. With sound on,
// the sound is mixed after every frame for that frame's step, as the game would hear
// it at its own pace, however fast the machine runs the test.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <cmath>
#include <string>

#include "engine/Geometry.h"
#include "engine/Music.h"
#include "game/app/KeyHandlers.h"
#include "game/car/Car.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/town/Map.h"
#include "support/BoxRecorder.h"
#include "support/LoopbackSound.h"
#include "support/RoadRoute.h"
#include "support/ScreenPictures.h"
#include "support/ScriptedDriver.h"

namespace {

const float zoneX = -1359.0f, zoneY = 206.0f;
const int firstMission = 0;

class MissionScenarioTest : public ::testing::Test {
protected:
    void Begin(ScriptedDriver& driver, bool sound = false) {
        if (sound) driver.afterFrame = [this](double seconds) { mixer.Advance(seconds); };
        ASSERT_TRUE(driver.Start(sound));
        ASSERT_EQ(missionList.status[1], MISSION_LOCKED);
    }
    void EngineOn(ScriptedDriver& driver) {
        driver.Tap(VK_RETURN);
        ASSERT_TRUE(playerCar.engineOn);
    }
    static void SteerTowards(ScriptedDriver& driver, float x, float y, float cruise) {
        const float off = AngleDiff(playerCar.heading, Heading(playerCar.pos[0], playerCar.pos[1], x, y));
        driver.Hold(VK_LEFT, off > 2.0f);
        driver.Hold(VK_RIGHT, off < -2.0f);
        driver.Hold(VK_UP, playerCar.speed < cruise);
        driver.Hold(VK_DOWN, playerCar.speed > cruise + 4.0f);
    }
    static float DistanceTo(float x, float y) { return std::hypot(x - playerCar.pos[0], y - playerCar.pos[1]); }
    // The first mission paused, with the music the main menu started.
    void PauseTheFirstMission(ScriptedDriver& driver) {
        Begin(driver, true);
        ASSERT_TRUE(music.created) << "the sound device opens";
        driver.Run(2);
        driver.EnterMission(firstMission);
        driver.Tap(VK_ESCAPE);
        ASSERT_TRUE(paused);
    }
    static ALint SourceState(ALuint source) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
    static ALint SampleOffset(ALuint source) {
        ALint offset = -1;
        alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
        return offset;
    }
    static void ExpectInSelection(int selected, int details) {
        EXPECT_EQ(gameState, STATE_MISSION_SELECT);
        EXPECT_EQ(gui.missionSelect.selected, selected);
        EXPECT_EQ(gui.missionSelect.details, details);
        EXPECT_FALSE(missionList.resultPending) << "the selection took the result";
    }

    LoopbackSound mixer; // outlives the drivers, whose end shuts the sound down
    BoxRecorder boxes;
};

TEST_F(MissionScenarioTest, DrivingIntoTheZoneWinsAndOpensTheSecondMission) {
    const float step = 1.0f / 20;
    ScriptedDriver driver{step};
    Begin(driver);
    driver.EnterMission(firstMission);
    EngineOn(driver);
    // The car starts at the end of road 2, facing along road 4.
    const std::vector<uint32_t> route = RouteTowards(gameMap, 4, zoneX, zoneY, 8.0f);
    ASSERT_FALSE(route.empty()) << "no road passes the zone";
    size_t leg = 0;
    int frames = 0;
    const std::string folder = ScreenPictureFolder("mission_1_won");
    while (gameState == STATE_DRIVING && frames < 65 * 20) {
        const KRoad& road = gameMap.roads[route[leg]];
        const bool last = leg + 1 == route.size();
        if (!last && DistanceTo(road.x2, road.y2) < 10.0f) ++leg;
        const float x = last ? zoneX : road.x2, y = last ? zoneY : road.y2;
        SteerTowards(driver, x, y, DistanceTo(x, y) < 30.0f ? 8.0f : 16.0f);
        if (frames == 15 * 20) {
            ASSERT_TRUE(driver.Screenshot(folder + "on_the_way.png"));
        }
        driver.Run(1);
        ++frames;
    }
    ASSERT_EQ(nextState, STATE_MISSION_SELECT) << "not reached in time; " << DistanceTo(zoneX, zoneY) << " m left";
    EXPECT_LT(frames * step, 60.0f);
    EXPECT_LT(DistanceTo(zoneX, zoneY), 16.0f);
    driver.Run(1);
    EXPECT_EQ(missionList.status[0], MISSION_DONE);
    EXPECT_EQ(missionList.status[1], MISSION_OPEN);
    ExpectInSelection(1, 1);
    ASSERT_TRUE(driver.Screenshot(folder + "details_of_mission_2.png"));
    driver.Tap(VK_ESCAPE);
    driver.Tap(VK_UP);
    driver.Run(30);
    ASSERT_TRUE(driver.Screenshot(folder + "mission_1_done.png"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(MissionScenarioTest, StandingStillLetsTheClockRunOut) {
    const float step = 0.25f;
    ScriptedDriver driver{step};
    Begin(driver);
    driver.EnterMission(firstMission);
    driver.Run(238); // 59.5 s and the car where it started
    EXPECT_EQ(gameState, STATE_DRIVING);
    driver.Run(4);
    EXPECT_EQ(missionList.status[0], MISSION_OPEN);
    EXPECT_EQ(missionList.status[1], MISSION_LOCKED);
    ExpectInSelection(0, 1);
    ASSERT_TRUE(driver.Screenshot(ScreenPictureFolder("mission_1_lost") + "details_again.png"));
    // Enter starts the same mission again with a full clock.
    driver.Tap(VK_RETURN);
    EXPECT_EQ(gameState, STATE_DRIVING);
    EXPECT_NEAR(missionList.current->timer.time, 60.0f - step, 1e-3) << "one frame of the new drive";
}

// In a frame the keys are handled before the selection takes the result, so keys
// pressed in the frame of the hand-over act on the list view first.
TEST_F(MissionScenarioTest, KeysInTheFrameOfTheHandOverOpenNoLockedMissionAndNoStaleResult) {
    ScriptedDriver driver;
    Begin(driver);
    const auto loseInTheNextFrame = [&] {
        missionList.current->timer.time = 0.5f * driver.Step();
        driver.Run(1);
        ASSERT_EQ(nextState, STATE_MISSION_SELECT);
    };

    // Down moves to the locked second mission, whose details must not open.
    driver.EnterMission(firstMission);
    loseInTheNextFrame();
    driver.Press(VK_DOWN);
    driver.Run(1);
    driver.Release(VK_DOWN);
    driver.Run(1);
    ExpectInSelection(1, 0);
    driver.Tap(VK_RETURN);
    driver.Tap(VK_RETURN);
    EXPECT_EQ(gameState, STATE_MISSION_SELECT) << "the locked mission was started";
    EXPECT_EQ(missionList.currentIndex, firstMission);

    // Escape leaves before the result is taken; the next visit is an ordinary one.
    driver.Tap(VK_UP);
    driver.Tap(VK_RETURN);
    driver.Tap(VK_RETURN);
    ASSERT_EQ(gameState, STATE_DRIVING);
    loseInTheNextFrame();
    driver.Press(VK_ESCAPE);
    driver.Run(1);
    driver.Release(VK_ESCAPE);
    driver.Run(1);
    ASSERT_EQ(gameState, STATE_MAIN_MENU);
    driver.Tap(VK_RETURN);
    ExpectInSelection(0, 0);
}

TEST_F(MissionScenarioTest, FreeDrivingNeverEnds) {
    const float step = 0.5f;
    ScriptedDriver driver{step};
    Begin(driver);
    missionList.status[1] = MISSION_OPEN;
    driver.EnterMission(1);
    for (int frame = 0; frame < 2 * 90; ++frame) {
        driver.Run(1);
        ASSERT_EQ(gameState, STATE_DRIVING) << frame * step << " s";
    }
    EXPECT_FALSE(stateChange);
    EXPECT_EQ(missionList.status[1], MISSION_OPEN);
}

// The clock still runs in the pause; the selection it ends in gets its keys, its music
// and no overlay.
TEST_F(MissionScenarioTest, AMissionThatEndsWhilePausedResumesTheMusic) {
    ScriptedDriver driver;
    PauseTheFirstMission(driver);
    const ALint pausedAt = SampleOffset(music.source);
    EXPECT_GT(pausedAt, 0) << "the menu's music did not play";
    driver.Run(40);
    ASSERT_TRUE(paused);
    ASSERT_EQ(SourceState(music.source), AL_PAUSED);
    EXPECT_EQ(SampleOffset(music.source), pausedAt) << "the music went on in the pause";
    missionList.current->timer.time = 0.01f; // ten paused frames left
    driver.Run(12);
    EXPECT_EQ(gameState, STATE_MISSION_SELECT);
    EXPECT_FALSE(paused);
    EXPECT_EQ(SourceState(music.source), AL_PLAYING);
    EXPECT_EQ(gui.pause.alpha, -0.01f);
    EXPECT_EQ(inputCallback, HandleMissionSelectKeys);
    driver.Tap(VK_RETURN);
    EXPECT_EQ(gameState, STATE_DRIVING) << "Enter in the details starts the mission again";
    driver.Run(3);
    EXPECT_FALSE(paused);
    EXPECT_EQ(gui.pause.alpha, -0.01f) << "no pause overlay over the new drive";
}

// The engine loop stops for the pause and sounds again when the drive goes on, by
// Escape or by the pause menu's first item; it loops, so it plays until stopped.
TEST_F(MissionScenarioTest, ResumingFromThePauseBringsTheEngineSoundBack) {
    ScriptedDriver driver;
    Begin(driver, true);
    driver.EnterDriving();
    EngineOn(driver);
    const KSoundSource& loop = playerCar.sounds[KCar::engineSlot];
    ASSERT_TRUE(loop.created);
    const auto loopState = [&] { return SourceState(loop.source); };
    ASSERT_EQ(loopState(), AL_PLAYING);
    const WPARAM resumeKeys[] = {VK_ESCAPE, VK_RETURN};
    for (WPARAM resume : resumeKeys) {
        SCOPED_TRACE(resume == VK_ESCAPE ? "Escape" : "Enter on the first item");
        driver.Tap(VK_ESCAPE);
        ASSERT_TRUE(paused);
        ASSERT_EQ(pauseChoice, 0);
        EXPECT_NE(loopState(), AL_PLAYING) << "the pause stops the engine loop";
        driver.Tap(resume);
        ASSERT_FALSE(paused);
        EXPECT_EQ(gameState, STATE_DRIVING);
        EXPECT_TRUE(playerCar.engineOn);
        EXPECT_EQ(loopState(), AL_PLAYING);
        driver.Run(3);
        EXPECT_EQ(loopState(), AL_PLAYING);
    }
}

// The pause menu's "leave" and the end of the clock in the same frame: the selection
// the mission's end asks for replaces the main menu, and the pause must still be over.
TEST_F(MissionScenarioTest, LeavingThePauseInTheFrameTheMissionEndsResumesTheMusic) {
    ScriptedDriver driver;
    PauseTheFirstMission(driver);
    driver.Tap(VK_DOWN);
    ASSERT_EQ(pauseChoice, 1);
    ASSERT_FALSE(music.resumed);
    missionList.current->timer.time = 0.0005f; // half a paused frame left
    driver.Press(VK_RETURN);
    driver.Run(1);
    driver.Release(VK_RETURN);
    ASSERT_EQ(nextState, STATE_MISSION_SELECT) << "the mission's end came after the pause menu's request";
    driver.Run(1);
    ExpectInSelection(firstMission, 1);
    EXPECT_FALSE(paused);
    EXPECT_TRUE(music.resumed);
    EXPECT_EQ(SourceState(music.source), AL_PLAYING);
    EXPECT_EQ(gui.pause.alpha, -0.01f);
    EXPECT_EQ(inputCallback, HandleMissionSelectKeys);
    EXPECT_FLOAT_EQ(frameTime, driver.Step()) << "the clock runs at its own pace again";
}

} // namespace
