// The driving scene's heads-up pass draws the four instruments in the 1024 x 768
// screen, in their order, before the pause overlay and the mission's own display.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "engine/GameValues.h"
#include "game/app/Screens.h"
#include "game/gui/Gui.h"
#include "game/shared/MenuChoices.h"
#include "game/shared/Settings.h"
#include "support/BoxRecorder.h"
#include "support/GlRecorder.h"
#include "support/InstrumentFixture.h"
#include "support/TinyTown.h"

namespace {

TEST(HudPassTest, InstrumentsAreDrawnInOrderInTheScreenSpace) {
    BoxRecorder boxes;
    TinyTown town;
    InstrumentFixture instruments;
    settings.motionBlur = false;
    settings.seseliai = false;
    showMap = true;
    frameTime = 0.1f;
    gui.miniMap.Update();

    GlRecorder gl;
    DrawDrivingScene();
    const size_t screen = gl.Find("glOrtho", {0.0, 1024.0, 0.0, 768.0, 1.0, -1.0});
    ASSERT_NE(screen, GlRecorder::npos);
    size_t at = screen;
    for (GLuint texture : {InstrumentFixture::lifeBarTexture, InstrumentFixture::speedometerTexture,
                           InstrumentFixture::compassTexture, InstrumentFixture::miniMapTexture}) {
        const size_t bound = gl.Find("glBindTexture", {GL_TEXTURE_2D, static_cast<double>(texture)}, at);
        ASSERT_NE(bound, GlRecorder::npos) << texture;
        at = bound;
    }
    // Blending stays on for all of them; it goes off only after the last.
    const size_t blendOff = gl.Find("glDisable", {GL_BLEND}, screen);
    ASSERT_NE(blendOff, GlRecorder::npos);
    EXPECT_GT(blendOff, at);
    EXPECT_EQ(gl.Find("glEnable", {GL_DEPTH_TEST}, screen), GlRecorder::npos);
    EXPECT_EQ(gl.MatrixDepth(), 0);
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
