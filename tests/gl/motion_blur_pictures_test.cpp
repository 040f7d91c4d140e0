// Motion blur in the real game, at best quality with shadows, in the zone mission:
// standing still, the blurred picture settles on the one drawn without blur at the
// same moment (the sky, the horizon and the heads-up display); turning, the town
// trails over the sky while the ground stays sharp. The pictures go into the build
// output ("screens/motion_blur/") for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "game/app/Screens.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/shared/Settings.h"
#include "support/BoxRecorder.h"
#include "support/ScreenPictures.h"
#include "support/ScriptedDriver.h"

namespace {

const int width = 800;
const int height = 600;
const int zoneMission = 0;

// A rectangle of the window in pixels, counted from the top left as in the pictures.
struct Area {
    const char* name;
    int left, right, top, bottom;
};

// Where things are in the view down the starting road and in the heads-up display.
const Area sky = {"sky", 120, 700, 0, 60}; // above the roofs, clear of the life bar and the clock
const Area horizon = {"horizon", 0, 800, 60, 200};
const Area ground = {"ground", 0, 560, 250, 440};
const Area lifeBar = {"life bar", 0, 90, 0, 75};
const Area speedometer = {"speedometer", 585, 800, 455, 600};
const Area compass = {"compass", 0, 140, 455, 600};

size_t At(int x, int yFromTop, int channel) {
    return (static_cast<size_t>(height - 1 - yFromTop) * width + x) * 3 + channel;
}

// The mean and the largest difference of the channels over an area of two pictures.
double MeanDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, const Area& area) {
    double sum = 0.0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(a[At(x, y, c)] - b[At(x, y, c)]);
    return sum / ((area.right - area.left) * (area.bottom - area.top) * 3);
}

int LargestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, const Area& area) {
    int largest = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a[At(x, y, c)] - b[At(x, y, c)]));
    return largest;
}

float LargestMove(const float from[3], const float to[3]) {
    float largest = 0.0f;
    for (int a = 0; a < 3; ++a) largest = std::max(largest, std::fabs(to[a] - from[a]));
    return largest;
}

class MotionBlurPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.adjustSettings = [] {
            settings.motionBlur = true;
            settings.seseliai = true;
            kitiNust = true;
        };
        ASSERT_TRUE(driver.Start());
        folder = ScreenPictureFolder("motion_blur");
        driver.EnterMission(zoneMission);
    }

    // Frames of logic until neither the camera's eye nor its look-at point moves any
    // more (the look-at point trails at half the eye's rate); false if they never stop.
    bool WaitForTheCameraToSettle() {
        for (int frames = 0; frames < 3000; ++frames) {
            float eye[3], lookAt[3];
            std::copy(camera.eye, camera.eye + 3, eye);
            std::copy(camera.lookAt, camera.lookAt + 3, lookAt);
            driver.Simulate(1);
            if (LargestMove(eye, camera.eye) < 1e-5f && LargestMove(lookAt, camera.lookAt) < 1e-5f) return true;
        }
        return false;
    }

    // The next frame as the game draws it (blurred), then the same moment drawn again
    // without blur, which leaves the accumulation buffer alone; both saved.
    void TakePair(const std::string& name) {
        ASSERT_TRUE(driver.Screenshot(folder + name + "_blur.png", &blurred));
        settings.motionBlur = false;
        frameTime = 0.0f; // the particles stay where the frame left them
        DrawDrivingScene();
        sharp = driver.BackBufferPixels();
        ASSERT_TRUE(driver.SaveDrawn(folder + name + "_sharp.png"));
        settings.motionBlur = true;
    }

    double Difference(const Area& area) const { return MeanDifference(blurred, sharp, area); }

    BoxRecorder boxes;
    ScriptedDriver driver{1.0f / 60, width, height};
    std::string folder;
    std::vector<unsigned char> blurred, sharp;
};

TEST_F(MotionBlurPicturesTest, StandingStillMatchesThePictureWithoutBlurAndTurningTrailsOverTheSky) {
    ASSERT_TRUE(WaitForTheCameraToSettle()) << "the camera never came to rest";
    // Drawn frames until the history has caught up with the still view: the blurred sky
    // no longer changes from one frame to the next, but for a pixel's rounding here and
    // there.
    std::vector<unsigned char> before = driver.DrawAndRead();
    double change = 0.0;
    int swing = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const std::vector<unsigned char> after = driver.DrawAndRead();
        change = MeanDifference(before, after, sky);
        swing = LargestDifference(before, after, sky);
        if (change < 0.01) break;
        before = after;
    }
    EXPECT_LT(change, 0.01) << "the blurred sky still changes frame after frame, by up to " << swing << " levels";
    EXPECT_LE(swing, 1);

    TakePair("standing");
    const double stillSky = Difference(sky);
    EXPECT_LE(stillSky, 3.0) << "sky";
    EXPECT_LE(Difference(horizon), 3.0) << "horizon";
    for (const Area& hud : {lifeBar, speedometer, compass}) EXPECT_LE(Difference(hud), 2.0) << hud.name;

    // Under way, then steering left until the view has swung by 10 degrees.
    driver.Tap(VK_RETURN); // engine on
    driver.Press(VK_UP);
    for (int frames = 0; playerCar.speed < 6.0f; ++frames) {
        ASSERT_LT(frames, 600) << "the car does not get under way";
        driver.Run(1);
    }
    driver.Press(VK_LEFT);
    const float startYaw = camera.yaw;
    for (int frames = 0; std::fabs(AngleDiff(startYaw, camera.yaw)) < 10.0f; ++frames) {
        ASSERT_LT(frames, 600) << "the view does not turn";
        driver.Run(1);
    }
    TakePair("turning");
    driver.Release(VK_LEFT);
    driver.Release(VK_UP);
    EXPECT_GT(Difference(sky), stillSky + 2.0) << "no trail of the town over the sky";
    EXPECT_LE(Difference(ground), 1.0) << "the world is drawn sharp over its trail";
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
