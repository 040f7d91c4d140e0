/*
 * Tests gui.missionSelect, the mission selection screen, working with the global missionList and
 * its two fixture missions. The screen has a list view and a details view (details 0 or 1), a
 * selected index and a scroll offset. Select opens the details and then asks for STATE_DRIVING;
 * Escape closes the details and then leaves for STATE_MAIN_MENU. A finished mission reaches the
 * screen through missionList.resultPending and won. The screen's Update takes the result, moving
 * the selection and opening the details. A result still waiting when the screen is left and
 * entered again is dropped.
 */
#include <gtest/gtest.h>

#include "engine/GameValues.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/shared/ScreenState.h"
#include "support/BoxRecorder.h"
#include "support/FontCapture.h"
#include "support/GlRecorder.h"
#include "support/MissionFixture.h"
#include "support/RecordedQuads.h"

namespace {

class MissionSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.WriteBothDescriptions();
        fixture.Create();
        // Init and then Activate must both run before any key handler or Update is called.
        gui.missionSelect.Init();
        gui.missionSelect.Activate();
        frameTime = 1.0f / 60;
    }
    void TearDown() override { frameTime = 0.0f; }

    // A finished drive of the first mission, as the list records it.
    void RecordFirstMission(bool win) {
        missionList.Select(0);
        if (win) {
            // A win places the car on the first mission's zone centre. A loss leaves half a frame
            // on the clock, so the single Update below runs it out.
            MissionFixture::PlaceCar(-1359, 206);
        } else {
            missionList.current->timer.time = frameTime / 2;
        }
        missionList.Update();
        ASSERT_TRUE(missionList.resultPending);
        // The list asks for a screen change when a mission ends. Clearing stateChange here means
        // the tests see only what the selection itself asks for.
        stateChange = false;
    }
    // ... and handed over to the selection.
    void FinishFirstMission(bool win) {
        RecordFirstMission(win);
        // The result is handed over in the selection's Update, after Activate.
        select.Activate();
        select.Update();
    }

    // Select on the selected mission in the list view opens its details, and Select
    // there asks for driving.
    void ExpectOpensAndStarts() {
        select.Select();
        EXPECT_EQ(select.details, 1);
        EXPECT_FALSE(stateChange);
        select.Select();
        EXPECT_TRUE(stateChange);
        EXPECT_EQ(nextState, STATE_DRIVING);
    }

    // The overlay textures bound while drawing the list, in tile order.
    std::vector<double> OverlaysDrawn() {
        GlRecorder gl;
        select.Draw();
        std::vector<double> bound;
        // Each GL_QUAD_STRIP is a mark drawn over a tile. The search walks back from its glBegin
        // to the nearest glBindTexture and records args[1], the texture name, since glBindTexture
        // takes the target first. The k-- > 0 loop starts just before the strip and stops after
        // index 0 without wrapping.
        for (size_t at : gl.FindAll("glBegin", {GL_QUAD_STRIP})) {
            for (size_t k = at; k-- > 0;)
                if (gl.Calls()[k].name == "glBindTexture") {
                    bound.push_back(gl.Calls()[k].args[1]);
                    break;
                }
        }
        return bound;
    }

    BoxRecorder boxes;
    MissionFixture fixture;
    KMissionSelect& select = gui.missionSelect;
};

TEST_F(MissionSelectTest, ScrollingStopsAtTheEndsAndNotAtAllInTheDetails) {
    // ScrollUp at the first mission changes nothing. ScrollDown sets scroll to -192, and one
    // Update then brings it to about -180. A further ScrollDown at the last mission, or any scroll
    // key in the details, leaves both selected and scroll as they are.
    select.ScrollUp();
    EXPECT_EQ(select.selected, 0);
    EXPECT_EQ(select.scroll, 0.0f);
    select.ScrollDown();
    EXPECT_EQ(select.selected, 1);
    EXPECT_EQ(select.scroll, -192.0f);
    select.Update();
    EXPECT_NEAR(select.scroll, -180.0f, 0.01f);
    const float slid = select.scroll;
    select.ScrollDown();
    EXPECT_EQ(select.selected, 1);
    EXPECT_EQ(select.scroll, slid);
    select.details = 1;
    select.ScrollUp();
    EXPECT_EQ(select.selected, 1);
    EXPECT_EQ(select.scroll, slid);
}

TEST_F(MissionSelectTest, ALockedMissionDoesNotOpenAndAnOpenOneStartsFromItsDetails) {
    // Select on the locked second mission stays in the list and asks for nothing.
    select.ScrollDown();
    select.Select();
    EXPECT_EQ(select.details, 0) << "the second mission is locked";
    EXPECT_FALSE(stateChange);
    select.ScrollUp();
    ExpectOpensAndStarts();
}

TEST_F(MissionSelectTest, AWonMissionOpensAndStartsAgain) {
    FinishFirstMission(true);
    // The win leaves the selection in the second mission's details. Escape returns to the list,
    // and ScrollUp reaches the done first mission, which still opens and starts.
    select.Escape(); // from the second mission's details back to the list
    select.ScrollUp();
    ASSERT_EQ(select.selected, 0);
    ASSERT_EQ(missionList.status[0], MISSION_DONE);
    ExpectOpensAndStarts();
}

TEST_F(MissionSelectTest, EscapeClosesTheDetailsThenLeavesKeepingTheSelection) {
    // The second mission is opened by hand so that its details can be entered.
    missionList.status[1] = MISSION_OPEN;
    select.ScrollDown();
    select.Select();
    select.Escape();
    EXPECT_EQ(select.details, 0);
    EXPECT_FALSE(stateChange);
    EXPECT_TRUE(select.active);
    select.Escape();
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);
    EXPECT_FALSE(select.active);
    // Coming back keeps the selected mission and starts in the list view.
    select.Activate();
    EXPECT_EQ(select.selected, 1);
    EXPECT_EQ(select.details, 0);
}

TEST_F(MissionSelectTest, AWinMovesToTheNextMissionsDetailsAndMarksTheFirstDone) {
    FinishFirstMission(true);
    EXPECT_EQ(select.selected, 1);
    EXPECT_EQ(select.details, 1);
    EXPECT_FALSE(missionList.resultPending);
    // Taking a win clears resultPending and sets won back to 0.
    EXPECT_EQ(missionList.won, 0);
    select.details = 0;
    // The done first tile draws the done mark; the now open second tile draws no mark.
    EXPECT_EQ(OverlaysDrawn(), std::vector<double>{MissionFixture::doneTexture}) << "only the first tile has a mark";
}

TEST_F(MissionSelectTest, ALossReopensTheSameMissionsDetails) {
    FinishFirstMission(false);
    EXPECT_EQ(select.selected, 0);
    EXPECT_EQ(select.details, 1);
    EXPECT_FALSE(missionList.resultPending);
    select.details = 0;
    // After a loss the first tile is open with no mark, and the still locked second tile draws the
    // lock.
    EXPECT_EQ(OverlaysDrawn(), std::vector<double>{MissionFixture::lockTexture});
}

// The key handler runs before the hand-over in a frame: after a loss, Down in the
// frame that hands the result over has already moved to the locked second mission.
TEST_F(MissionSelectTest, AResultNeverOpensALockedMission) {
    RecordFirstMission(false);
    select.Activate();
    select.ScrollDown();
    ASSERT_EQ(select.selected, 1);
    // ScrollDown ran before this Update, so the hand-over finds the locked mission selected and
    // must not open its details.
    select.Update();
    EXPECT_EQ(select.details, 0) << "the second mission is locked";
    EXPECT_FALSE(missionList.resultPending) << "the result is taken all the same";
    select.Select();
    select.Select();
    EXPECT_FALSE(stateChange) << "a locked mission is never driven";
}

// Escape in the frame of the hand-over leaves before the result is taken; the next
// visit, from the main menu, is an ordinary one.
TEST_F(MissionSelectTest, AResultNotTakenBeforeTheScreenIsLeftIsDropped) {
    // Each round resets the statuses and the selection, since the previous round changed them.
    for (bool win : {false, true}) {
        SCOPED_TRACE(win ? "won" : "lost");
        missionList.status[0] = MISSION_OPEN;
        missionList.status[1] = MISSION_LOCKED;
        select.selected = 0;
        RecordFirstMission(win);
        select.Activate();
        // Escape right after Activate leaves before any Update has taken the result.
        select.Escape();
        ASSERT_FALSE(select.active);
        select.Activate();
        select.Update();
        EXPECT_EQ(select.details, 0);
        EXPECT_EQ(select.selected, 0);
        EXPECT_FALSE(missionList.resultPending);
        EXPECT_EQ(missionList.won, 0);
        // The list had already recorded the result before the hand-over, so a win still shows in
        // the second status.
        EXPECT_EQ(missionList.status[1], win ? MISSION_OPEN : MISSION_LOCKED) << "the result itself stays recorded";
    }
}

TEST_F(MissionSelectTest, AWinWithTheLastMissionSelectedKeepsIt) {
    // With the last mission selected when a win arrives, the selection stays on it and its details
    // open.
    missionList.status[0] = MISSION_DONE; // as the win of the first leaves them
    missionList.status[1] = MISSION_OPEN;
    select.selected = 1;
    missionList.resultPending = true;
    missionList.won = 1;
    select.Update();
    EXPECT_EQ(select.selected, 1);
    EXPECT_EQ(select.details, 1);
}

TEST_F(MissionSelectTest, TilesSitInTheWindowAndSlideWithTheScroll) {
    FontCapture capture;
    // With a scroll of 10 the first tile's picture spans 384+10+40 to 384+10+160 in y and the
    // second tile sits 192 lower. Pictures start at x 100 with s at 0.01.
    select.scroll = 10;
    GlRecorder gl;
    select.Draw();
    const auto quads = QuadsOf(gl);
    ASSERT_EQ(quads.size(), 6u); // two pictures, then the two dark bands and two red lines
    EXPECT_FLOAT_EQ(quads[0].x0, 100);
    EXPECT_FLOAT_EQ(quads[0].y0, 384 + 10 + 40);
    EXPECT_FLOAT_EQ(quads[0].y1, 384 + 10 + 160);
    EXPECT_FLOAT_EQ(quads[0].s0, 0.01f);
    EXPECT_FLOAT_EQ(quads[1].y0, 192 + 10 + 40);
    EXPECT_EQ(gl.Texts(), (std::vector<std::string>{"<< Skubus siuntinys >>", "<< Laisvas vaziavimas >>"}));
    // One dark band colour and one red line colour are set, both at alpha 0.7.
    EXPECT_EQ(gl.Count("glColor4f", {0, 0, 0, 0.7f}), 1u);
    EXPECT_EQ(gl.Count("glColor4f", {1, 0, 0, 0.7f}), 1u);
    // The lock over the second tile: the middle shows the whole mark.
    const auto strip = gl.Find("glBegin", {GL_QUAD_STRIP});
    ASSERT_NE(strip, GlRecorder::npos);
    // The lock strip over the second tile uses texture coordinate (0.1, 1) and has a vertex at
    // (160, 192+10+160).
    EXPECT_NE(gl.Find("glTexCoord2f", {0.1f, 1}, strip), GlRecorder::npos);
    EXPECT_NE(gl.Find("glVertex3f", {160, 192 + 10 + 160}, strip), GlRecorder::npos);
}

TEST_F(MissionSelectTest, AMissionWithoutADescriptionHasAnEmptyCaption) {
    // A null title gives an empty caption between the markers, so the caption has two spaces.
    missionList.missions[0]->title = nullptr;
    FontCapture capture;
    GlRecorder gl;
    select.Draw();
    ASSERT_FALSE(gl.Texts().empty());
    EXPECT_EQ(gl.Texts()[0], "<<  >>");
}

TEST_F(MissionSelectTest, TheDetailsShowThePictureFramedAndTheDescriptionBelow) {
    FontCapture capture;
    select.Select();
    GlRecorder gl;
    select.Draw();
    // The picture is drawn inside a translate to (512, 575) and a matching translate back.
    EXPECT_EQ(gl.Count("glTranslatef", {512, 575, 0}), 1u);
    EXPECT_EQ(gl.Count("glTranslatef", {-512, -575, 0}), 1u);
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, MissionFixture::firstPicture}), 1u);
    const auto quads = QuadsOf(gl);
    ASSERT_EQ(quads.size(), 3u);
    // Three quads: the first is 520 wide and the third is 250 high.
    EXPECT_FLOAT_EQ(quads[0].x1 - quads[0].x0, 520);
    EXPECT_FLOAT_EQ(quads[2].y1 - quads[2].y0, 250);
    EXPECT_NE(gl.Find("glRasterPos2f", {260, 400}), GlRecorder::npos);
    // The description starts at raster (260, 400), and its next line is 19 lower.
    EXPECT_NE(gl.Find("glRasterPos2f", {260, 381}), GlRecorder::npos);
    EXPECT_EQ(gl.Texts()[0], "Skubus siuntinys");
}

} // namespace
