/*
 * Tests the menu-side screens by recording the GL calls they make and the message boxes they show.
 * Each fixture test points settings.gameDir at an empty temporary folder, so every texture or text
 * file the screens look up either fails with a recorded box or finds what the test wrote or
 * registered. This shows which names each language tries, which atlas rows the main menu draws,
 * and how missing files are handled. Game globals are reset before and after each test, so the
 * state one test sets up does not carry into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/GameValues.h"
#include "engine/TextureManager.h"
#include "game/app/Screens.h"
#include "game/gui/Gui.h"
#include "game/gui/LogoQuad.h"
#include "game/shared/MenuChoices.h"
#include "game/shared/Settings.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"
#include "support/GlRecorder.h"
#include "support/RecordedQuads.h"
#include "support/TempFolder.h"

namespace {

// True when any recorded box has exactly this text.
bool Shown(const BoxRecorder& boxes, const std::string& text) {
    return std::any_of(boxes.boxes().begin(), boxes.boxes().end(),
                       [&](const RecordedBox& box) { return box.text == text; });
}

class MenuScreensTest : public ::testing::Test {
protected:
    void SetUp() override { ResetInFolder(); }
    // Called again inside loops so each pass starts from reset globals. gameDir is owned as a
    // new[] buffer, so the old one is deleted before it is replaced.
    void ResetInFolder() {
        ResetGameGlobals();
        delete[] settings.gameDir;
        settings.gameDir = new char[folder.path.size() + 1];
        std::strcpy(settings.gameDir, folder.path.c_str());
    }
    // kalba goes back to 0, which chooses the LT files as the case table shows.
    void TearDown() override {
        textures.count = 0;
        kalba = 0;
        ResetGameGlobals();
    }
    static void AddTexture(const char* name, unsigned id) {
        std::strcpy(textures.names[textures.count], name);
        textures.ids[textures.count++] = id;
    }

    BoxRecorder boxes;
    TempFolder folder;
};

// Indices 0, 1 and 2 choose LT, LV and EN, and 7 also falls back to EN but looks up no pause
// atlas. The folder is empty, so each lookup becomes a box, and these boxes show which names were
// tried.
TEST_F(MenuScreensTest, TheLanguageChoosesTheAtlasesAndTexts) {
    struct Case {
        int kalba;
        const char* code;
        bool hasPause;
    };
    for (const Case& c : {Case{0, "LT", true}, Case{1, "LV", true}, Case{2, "EN", true}, Case{7, "EN", false}}) {
        SCOPED_TRACE(c.kalba);
        ResetInFolder();
        kalba = c.kalba;
        BoxRecorder seen;
        EXPECT_TRUE(gui.Init());
        const std::string code = c.code;
        EXPECT_TRUE(Shown(seen, "Nerasta tekstura \"meniu_" + code + ".tga\""));
        EXPECT_TRUE(Shown(seen, "Nerastas failas '" + folder.path + "duomenys/kalbos/apie_" + code + ".txt'"));
        EXPECT_TRUE(Shown(seen, "Nerastas failas '" + folder.path + "duomenys/kalbos/pagalba_" + code + ".txt'"));
        EXPECT_EQ(Shown(seen, "Nerasta tekstura \"pauze_" + code + ".tga\""), c.hasPause);
        // Each language's help is read once: a second read would warn.
        for (const RecordedBox& box : seen.boxes()) EXPECT_EQ(box.text.find("antra karta"), std::string::npos);
    }
}

// Atlas rows are 0.125 high. Each of the three 200-by-30 items at y 450, 400 and 350 uses its lit
// row only when it is the chosen one.
TEST_F(MenuScreensTest, TheChosenItemIsDrawnFromItsLitRow) {
    AddTexture("meniu_LT.tga", 5);
    AddTexture("logo.tga", 6);
    AddTexture("fonas.tga", 7);
    gui.mainMenu.Init();
    ASSERT_TRUE(boxes.boxes().empty());
    struct Item {
        float y0, normalRow, litRow;
    };
    const Item items[3] = {{450, 0.875f, 0.375f}, {400, 0.75f, 0.25f}, {350, 0.5f, 0.0f}};
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        // The global menuChoice decides which item is lit.
        menuChoice = choice;
        GlRecorder gl;
        gui.mainMenu.Draw();
        const size_t atlas = gl.Find("glBindTexture", {GL_TEXTURE_2D, 5});
        ASSERT_NE(atlas, GlRecorder::npos);
        const auto quads = QuadsOf(gl, atlas);
        ASSERT_EQ(quads.size(), 6u); // five from the atlas, then the logo
        for (int i = 0; i < 3; ++i) {
            const float row = i == choice ? items[i].litRow : items[i].normalRow;
            EXPECT_FLOAT_EQ(quads[i].x0, 60);
            EXPECT_FLOAT_EQ(quads[i].x1, 260);
            EXPECT_FLOAT_EQ(quads[i].y0, items[i].y0);
            EXPECT_FLOAT_EQ(quads[i].y1, items[i].y0 + 30);
            EXPECT_FLOAT_EQ(quads[i].s0, 0);
            EXPECT_FLOAT_EQ(quads[i].s1, 1);
            EXPECT_FLOAT_EQ(quads[i].t0, row) << "item " << i;
            EXPECT_FLOAT_EQ(quads[i].t1, row + 0.125f) << "item " << i;
        }
        EXPECT_FLOAT_EQ(quads[3].x0, 60);
        EXPECT_FLOAT_EQ(quads[3].x1, 160);
        EXPECT_FLOAT_EQ(quads[3].y0, 10);
        EXPECT_FLOAT_EQ(quads[3].y1, 25);
        EXPECT_FLOAT_EQ(quads[3].t0, 0.625f);
        EXPECT_FLOAT_EQ(quads[4].x0, 800);
        EXPECT_FLOAT_EQ(quads[4].x1, 1020);
        EXPECT_FLOAT_EQ(quads[4].y1, 35);
        EXPECT_FLOAT_EQ(quads[4].t0, 0.125f);
        EXPECT_FLOAT_EQ(quads[5].x0, 400);
        EXPECT_FLOAT_EQ(quads[5].y1, 660);
    }
}

// The missing background gives one box and is then bound as texture 0. Seven quads in all are one
// more than the six counted from the atlas bind on.
TEST_F(MenuScreensTest, AMissingBackgroundIsOneBoxAndTheMenuStillDraws) {
    AddTexture("meniu_LT.tga", 5);
    AddTexture("logo.tga", 6);
    gui.mainMenu.Init();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Nerasta tekstura \"fonas.tga\"");
    GlRecorder gl;
    gui.mainMenu.Draw();
    EXPECT_EQ(gl.Count("glBindTexture", {GL_TEXTURE_2D, 0}), 1u);
    EXPECT_EQ(QuadsOf(gl).size(), 7u);
}

// With garsIj off, no click sound is looked up, so there is no box and nothing is created. The
// menu is still ready, and Destroy does not create it either.
TEST_F(MenuScreensTest, WithSoundOffTheClickIsNeitherLookedUpNorCreated) {
    garsIj = false;
    AddTexture("meniu_LT.tga", 5);
    AddTexture("logo.tga", 6);
    AddTexture("fonas.tga", 7);
    gui.mainMenu.Init();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(gui.mainMenu.click.created);
    EXPECT_TRUE(gui.mainMenu.ready);
    gui.Destroy();
    EXPECT_FALSE(gui.mainMenu.click.created);
}

TEST(LogoTest, OpacityFollowsTheTimeline) {
    // Opacity is 0 up to 0.5 s, reaches 1 at 3 s, falls back to 0 by 6.5 s and stays 0 afterwards.
    const float table[][2] = {{0, 0}, {0.5f, 0}, {1.5f, 0.5f}, {3, 1}, {5.5f, 0.5f}, {6.5f, 0}, {9, 0}};
    for (const auto& row : table) EXPECT_FLOAT_EQ(LogoOpacity(row[0]), row[1]) << row[0];
}

TEST(LogoTest, TheStartLogosTimedUpdateLeavesAfterSevenSeconds) {
    BoxRecorder boxes;
    ResetGameGlobals();
    gui.startLogo.Init();
    frameTime = 0.5f;
    // Fourteen updates of 0.5 s reach exactly 7 s without leaving. The fifteenth, at 7.5 s, shows
    // the limit is strictly greater than 7.
    for (int i = 0; i < 14; ++i) gui.startLogo.Update();
    EXPECT_FALSE(stateChange) << "at exactly 7 s";
    gui.startLogo.Update();
    EXPECT_TRUE(stateChange);
    EXPECT_EQ(nextState, STATE_MAIN_MENU);
    frameTime = 0.0f;
    ResetGameGlobals();
}

// As the frame runs them, each logo shows for one frame at opacity 0.
TEST(LogoTest, BothLogosDrawTheirSquareTransparentInTheirOneFrame) {
    // The end logo asks to quit on its first update. Each logo's one drawn frame is at opacity 0,
    // with the 768-wide square centred as 128 to 896 on the 1024-wide screen.
    BoxRecorder boxes;
    ResetGameGlobals();
    gui.startLogo.Init();
    gui.endLogo.Init();
    frameTime = 0.016f;
    gui.endLogo.Update();
    EXPECT_EQ(nextState, STATE_QUIT);
    for (auto draw : {DrawStartLogoScreen, DrawEndLogoScreen}) {
        GlRecorder gl;
        draw();
        EXPECT_EQ(gl.Count("glOrtho", {0, 1024, 0, 768, 1, -1}), 1u);
        EXPECT_EQ(gl.Count("glColor4f", {1, 1, 1, 0}), 1u);
        const auto quads = QuadsOf(gl);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].x0, 128);
        EXPECT_FLOAT_EQ(quads[0].x1, 896);
        EXPECT_FLOAT_EQ(quads[0].y1, 768);
    }
    frameTime = 0.0f;
    ResetGameGlobals();
}

// The background must be bound before the first line is placed at (120, 690). The second line at
// 671 shows a 19-unit line step, and texturing is disabled after the background is bound.
TEST_F(MenuScreensTest, TheAboutPageDrawsItsTextOverItsBackground) {
    folder.Write("duomenys/kalbos/apie_LT.txt", "Felmora\nantra eilute\n");
    AddTexture("fonas1.tga", 9);
    gui.about.Init();
    EXPECT_TRUE(boxes.boxes().empty());
    GlRecorder gl;
    DrawAboutScreen();
    const size_t background = gl.Find("glBindTexture", {GL_TEXTURE_2D, 9});
    const size_t text = gl.Find("glRasterPos2f", {120, 690});
    ASSERT_NE(background, GlRecorder::npos);
    ASSERT_NE(text, GlRecorder::npos);
    EXPECT_LT(background, text);
    EXPECT_NE(gl.Find("glRasterPos2f", {120, 671}), GlRecorder::npos);
    EXPECT_NE(gl.Find("glDisable", {GL_TEXTURE_2D}, background), GlRecorder::npos);
}

} // namespace
