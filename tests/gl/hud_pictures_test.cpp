// The heads-up instruments over the real driving scene, in the game loop with the
// generated data set: what changes with speed stays inside the speedometer, the map
// key shows the player's dot where the map transform puts the car, and pictures of the
// display at the two common window sizes go into the build output.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "game/app/Screens.h"
#include "game/gui/Gui.h"
#include "engine/GameValues.h"
#include "game/shared/CameraValues.h"
#include "game/shared/HudValues.h"
#include "game/shared/MenuChoices.h"
#include "support/BoxRecorder.h"
#include "support/ScriptedDriver.h"

namespace {

const float step = 1.0f / 60;

std::string PictureFolder() {
    const std::string folder = std::string(FELMORA_OUTPUT_DIR) + "/../hud_pictures/";
    mkdir(folder.c_str(), 0755);
    return folder;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The back buffer, bottom row first.
class Frame {
public:
    Frame(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height * 3) {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    }
    Rgb At(int x, int y) const {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    const int width, height;

private:
    std::vector<unsigned char> pixels;
};

class HudPicturesTest : public ::testing::Test {
protected:
    void Start(int width, int height, int mission = ScriptedDriver::freeDriving) {
        this->width = width;
        this->height = height;
        driver.reset(new ScriptedDriver(step, width, height));
        ASSERT_TRUE(driver->Start());
        // Each frame must show only this frame's scene, not a blend with the last one.
        settings.motionBlur = false;
        driver->EnterMission(mission);
        driver->Press(VK_RETURN); // engine on
        driver->Run(1);
        driver->Release(VK_RETURN);
        driver->Run(1);
    }
    void TearDown() override { driver.reset(); }

    // Full throttle along the starting road.
    void Accelerate(int frames) {
        driver->Press(VK_UP);
        driver->Run(frames);
        driver->Release(VK_UP);
    }

    // A point of the 1024 x 768 heads-up space in window pixels.
    int PixelX(float x) const { return static_cast<int>(x * width / 1024.0f); }
    int PixelY(float y) const { return static_cast<int>(y * height / 768.0f); }

    BoxRecorder boxes;
    std::unique_ptr<ScriptedDriver> driver;
    int width = 0, height = 0;
};

struct HudValues {
    float kmh, rpm;
    int32_t gear;
    bool engineOn;
    void Publish() const {
        hudSpeedKmh = kmh;
        hudRpm = rpm;
        hudGear = gear;
        hudEngineOn = engineOn;
    }
    static HudValues Published() { return {hudSpeedKmh, hudRpm, hudGear, hudEngineOn}; }
};

// The same scene drawn with the values of a car at rest and of one at speed: they
// differ where the needle, the rev marker, the gear and the lamps are, and nowhere
// outside the speedometer.
TEST_F(HudPicturesTest, SpeedChangesTheSpeedometerAndNothingElse) {
    Start(1024, 768);
    const HudValues standing = HudValues::Published();
    Accelerate(240);
    const HudValues moving = HudValues::Published();
    ASSERT_GT(moving.kmh, 25.0f) << "gear " << moving.gear;
    ASSERT_LT(standing.kmh, 1.0f);
    // The particles move on by the frame time when drawn: hold them still.
    frameTime = 0.0f;

    standing.Publish();
    DrawDrivingScene();
    const Frame atRest(width, height);
    moving.Publish();
    DrawDrivingScene();
    const Frame atSpeed(width, height);
    standing.Publish();
    DrawDrivingScene();
    const Frame again(width, height);

    const int left = PixelX(747) - 1, top = PixelY(183) + 1;
    int outside = 0, inDial = 0, changed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            ASSERT_TRUE(atRest.At(x, y) == again.At(x, y)) << "the scene itself must not change between draws";
            if (atRest.At(x, y) == atSpeed.At(x, y)) continue;
            ++changed;
            if (x < left || y > top) ++outside;
            if (std::hypot(x - PixelX(840), y - PixelY(91)) < PixelX(64)) ++inDial;
        }
    EXPECT_EQ(outside, 0) << "of " << changed << " changed pixels";
    EXPECT_GT(inDial, 200);
    // Each needle is where the values put it: along its direction, the two frames differ.
    auto along = [&](float degrees, float r) {
        const float a = degrees * static_cast<float>(M_PI) / 180;
        return std::make_pair(PixelX(840 - r * std::sin(a)), PixelY(91 + r * std::cos(a)));
    };
    for (float degrees : {135.0f, 135.0f - moving.kmh / 320 * 360})
        for (float r : {25.0f, 40.0f}) {
            const auto p = along(degrees, r);
            EXPECT_FALSE(atRest.At(p.first, p.second) == atSpeed.At(p.first, p.second)) << degrees << " at " << r;
        }
    for (float rpm : {standing.rpm, moving.rpm}) {
        const auto p = along(70 * rpm / 6 - 125, 90);
        EXPECT_FALSE(atRest.At(p.first, p.second) == atSpeed.At(p.first, p.second)) << rpm;
    }
    // The full life bar is tinted green.
    const Rgb band = atSpeed.At(PixelX(80), PixelY(740));
    EXPECT_GT(band.g, 150);
    EXPECT_LT(band.r, 60);
    EXPECT_TRUE(boxes.boxes().empty());
}

// With the map key held the overlay fades in, and in the lit half of the blink the
// player's green dot sits at the pixel MapToScreen gives for the car; in the dark half
// the map under it shows the road the car stands on.
TEST_F(HudPicturesTest, MapDotSitsWhereMapToScreenPutsTheCar) {
    Start(1024, 768);
    // At rest, the fade-out has left the overlay at -0.01.
    EXPECT_FLOAT_EQ(gui.miniMap.alpha, -0.01f);
    driver->Press('M');
    driver->Run(12);
    EXPECT_NEAR(gui.miniMap.alpha, -0.01f + 12 * step, 1e-4) << "one frame step of fade a frame";
    driver->Run(34); // 46 frames held: full fade, blink phase 0.77
    EXPECT_FLOAT_EQ(gui.miniMap.alpha, 0.75f);
    ASSERT_EQ(gui.miniMap.blink, 1.0f);

    float dot[2] = {playerX, playerY};
    gui.miniMap.MapToScreen(dot);
    ASSERT_TRUE(dot[0] > 140 && dot[0] < 884 && dot[1] > 12 && dot[1] < 756)
        << "the car at (" << playerX << ", " << playerY << ") is off the map";
    const int x = PixelX(dot[0]), y = PixelY(dot[1]);
    frameTime = 0.0f;
    DrawDrivingScene();
    const Frame lit(width, height);
    auto dotLike = [](const Rgb& p) { return p.r < 70 && p.g > 185 && p.b < 70; };
    EXPECT_TRUE(dotLike(lit.At(x, y))) << lit.At(x, y).r << " " << lit.At(x, y).g << " " << lit.At(x, y).b;
    for (const auto& d : {std::make_pair(7, 0), std::make_pair(-7, 0), std::make_pair(0, 7), std::make_pair(0, -7)})
        EXPECT_FALSE(dotLike(lit.At(x + d.first, y + d.second))) << "a dot of 7 pixels";

    driver->Run(20); // phase past 1: the dot is dark
    ASSERT_EQ(gui.miniMap.blink, 0.0f);
    frameTime = 0.0f;
    DrawDrivingScene();
    const Frame dark(width, height);
    const Rgb under = dark.At(x, y);
    EXPECT_FALSE(dotLike(under));
    EXPECT_LT(std::abs(under.g - under.r), 25) << "road grey, not grass: " << under.r << " " << under.g << " " << under.b;
    EXPECT_TRUE(boxes.boxes().empty());
}

// In the zone mission the map shows the target zone's red marker where MapToScreen
// puts the zone's centre, and not beside it.
TEST_F(HudPicturesTest, ZoneMarkerSitsWhereMapToScreenPutsTheZone) {
    Start(1024, 768, 0);
    driver->Press('M');
    driver->Run(46);
    ASSERT_FLOAT_EQ(gui.miniMap.alpha, 0.75f);
    float centre[2] = {-1359.0f, 206.0f};
    gui.miniMap.MapToScreen(centre);
    const int x = PixelX(centre[0]), y = PixelY(centre[1]);
    frameTime = 0.0f;
    DrawDrivingScene();
    const Frame shown(width, height);
    auto reddish = [](const Rgb& p) { return p.r > p.g + 40 && p.r > p.b + 40; };
    EXPECT_TRUE(reddish(shown.At(x, y))) << shown.At(x, y).r << " " << shown.At(x, y).g << " " << shown.At(x, y).b;
    // The marker's radius of 15 m is under 7 pixels on the map.
    for (const auto& d : {std::make_pair(12, 0), std::make_pair(-12, 0), std::make_pair(0, 12), std::make_pair(0, -12)})
        EXPECT_FALSE(reddish(shown.At(x + d.first, y + d.second))) << d.first << " " << d.second;
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(HudPicturesTest, PicturesAtTheTwoWindowSizes) {
    for (const auto& size : {std::make_pair(1024, 768), std::make_pair(800, 600)}) {
        Start(size.first, size.second);
        Accelerate(240);
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_TRUE(driver->Screenshot(PictureFolder() + "hud_" + name + ".png"));
        driver->Press('M');
        driver->Run(46); // faded in, the dot lit
        ASSERT_TRUE(driver->Screenshot(PictureFolder() + "hud_map_" + name + ".png"));
        driver->Release('M');
        EXPECT_TRUE(boxes.boxes().empty());
        driver.reset();
    }
}

} // namespace
