// The real game driven into the first mission twice, with the launcher's settings that
// differ only in motion blur: standing still, the blurred picture must show the same
// sky and horizon as the sharp one (the blur blends frames of a still view into that
// view again; it must not brighten it past white into wrapped, garish rings), and the
// heads-up display drawn over both is the same. The pictures go into the build output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/ChildProcess.h"
#include "support/GameScreen.h"
#include "support/LauncherWrittenSettings.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPictures.h"
#include "support/X11Client.h"

namespace {

// The sky between the life bar and the mission clock: no traffic, no building.
const Area sky = {100, 0, 500, 60};
// The sky, the roofs and hills of the horizon and the far end of the street, where a car
// may pass.
const Area skyAndHorizon = {0, 0, 800, 200};
// The opaque middles of the instruments, which show the same at rest in both drives:
// the life bar, the compass and the speedometer's dial with the gear (the mission
// clock counts down while the test works, so it is left out).
const Area lifeBar = {12, 12, 70, 22}, compass = {25, 485, 90, 90}, speedometer = {615, 485, 80, 80},
           gear = {750, 528, 44, 50};

// The mean of the channels' differences, in grey levels.
double MeanDifference(const Shot& a, const Shot& b) {
    if (a.rgb.size() != b.rgb.size() || a.Empty()) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
    return sum / a.rgb.size();
}

// The largest difference of a channel of one pixel.
int LargestDifference(const Shot& a, const Shot& b) {
    if (a.rgb.size() != b.rgb.size() || a.Empty()) return 255;
    int largest = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
    return largest;
}

class MotionBlurSkyTest : public ::testing::Test {
protected:
    X11Client x11;

    void SetUp() override { ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)"; }

    // From the main menu into the first mission by keys; the picture once the view stands
    // still (or the last one, when it did not within the ceiling).
    Shot StandingInTheFirstMission(bool motionBlur, bool& settled) {
        GameOptions options = EveryOptionOn("EN");
        options.motionBlur = motionBlur;
        ProgramFolder folder{"Felmora"};
        folder.Write("nustatymai.cfg", LauncherWrittenSettings(options));
        ChildProcess game(folder.Path() + "Felmora", folder.Path());
        Shot shot;
        settled = false;
        const Window window = WaitForFocusedGameWindow(x11, game);
        if (window == 0) return shot;
        GameScreen screen(x11, window);
        // Mission selection, details, the drive: each a new screen.
        for (int i = 0; i < 3; ++i) {
            if (!screen.WaitForSettled(shot) || !screen.Tap("Return", 0.1)) {
                ADD_FAILURE() << "the game did not take Enter " << i + 1;
                return shot;
            }
        }
        // The chase camera swings in behind the car, and the blur's history fills; before
        // the mission's 60-second clock runs out and the game leaves the drive.
        settled = screen.WaitForSettled(shot, skyAndHorizon, 45);
        EXPECT_EQ(game.Stderr(), "") << "a box is showing";
        return shot;
    }
};

TEST_F(MotionBlurSkyTest, AStillViewLooksTheSameWithBlurAsWithout) {
    bool sharpSettled = false, blurredSettled = false;
    const Shot sharp = StandingInTheFirstMission(false, sharpSettled);
    const Shot blurred = StandingInTheFirstMission(true, blurredSettled);
    const std::string pictures = ScreenPictureFolder("e2e_motion_blur_sky");
    EXPECT_TRUE(WritePpm(pictures + "no_blur.ppm", sharp.rgb, sharp.width, sharp.height));
    EXPECT_TRUE(WritePpm(pictures + "blur.ppm", blurred.rgb, blurred.width, blurred.height));
    EXPECT_TRUE(ConvertPpmsToPng(pictures));
    ASSERT_TRUE(sharpSettled) << "the view without blur did not stand still";
    ASSERT_FALSE(sharp.Empty());
    ASSERT_FALSE(blurred.Empty());
    EXPECT_TRUE(blurredSettled) << "the view with blur did not stand still";

    EXPECT_LT(MeanDifference(Crop(sharp, sky), Crop(blurred, sky)), 4.0);
    EXPECT_LT(LargestDifference(Crop(sharp, sky), Crop(blurred, sky)), 40) << "a pixel of the sky is far off";
    EXPECT_LT(MeanDifference(Crop(sharp, skyAndHorizon), Crop(blurred, skyAndHorizon)), 6.0);
    for (const Area& instrument : {lifeBar, compass, speedometer, gear})
        EXPECT_LT(ChangedShare(Crop(sharp, instrument).rgb, Crop(blurred, instrument).rgb), 0.01)
            << "the instrument at " << instrument.x << ", " << instrument.y << " differs";
}

} // namespace
