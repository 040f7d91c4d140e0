#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/app/Frame.h"
#include "game/town/Lighting.h"
#include "game/app/Screens.h"
#include "game/shared/Settings.h"
#include "support/BoxRecorder.h"
#include "support/GameDataSet.h"
#include "support/GlContext.h"
#include "support/RoadViews.h"

namespace {

struct Shot {
    const char* name;
    bool shadows;
    bool motionBlur;
    RoadView view;
};

size_t CountColours(const std::vector<unsigned char>& rgb) {
    std::set<unsigned> colours;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        colours.insert(static_cast<unsigned>(rgb[i]) << 16 | static_cast<unsigned>(rgb[i + 1]) << 8 | rgb[i + 2]);
    return colours.size();
}

// The generated town drawn by the driving scene from a few fixed points, saved for a
// person to look at: street level along the player's start road and further along the
// graph, with every quality option, and a view over the roofs.
TEST(TownSceneTest, TownDrawsFromFixedPointsWithoutBoxes) {
    GlContext gl(1024, 768, 24, 64);
    ASSERT_TRUE(gl.Ready());
    BoxRecorder boxes;
    ASSERT_TRUE(LoadGameDataSet());
    ASSERT_GE(gameMap.roadCount, 5u);

    const std::vector<RoadView> path = ViewsAlongRoads(2, 400, 25.0f);
    ASSERT_GE(path.size(), 100u);
    const RoadView& start = path[0];
    std::vector<Shot> shots = {
        {"start", true, false, start},
        {"street", true, true, path[60]},
        {"plain", false, false, path[99]},
        {"roofs", true, false, {{start.eye[0] - 150, start.eye[1] - 150, 120}, {start.player[0], start.player[1], 0}, {start.player[0], start.player[1]}}},
    };
    const std::string folder = std::string(FELMORA_OUTPUT_DIR) + "/../town_scene/";
    std::filesystem::create_directories(folder);
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        settings.seseliai = shot.shadows;
        settings.motionBlur = shot.motionBlur;
        ShowView(shot.view);
        BuildShadowMatrix(lightPos, shadowMatrix);
        // Blur blends in the frames before, so it gets a few of them.
        for (int frame = 0; frame < (shot.motionBlur ? 4 : 1); ++frame) DrawDrivingScene();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const std::vector<unsigned char> rgb = gl.ReadPixels();
        EXPECT_GT(CountColours(rgb), 200u) << "an empty or flat picture";
        EXPECT_TRUE(gl.SavePng(folder + shot.name + ".png"));
    }
    for (const RecordedBox& box : boxes.boxes()) ADD_FAILURE() << box.caption << ": " << box.text;
    settings.seseliai = settings.motionBlur = false;
    FreeGameDataSet();
}

} // namespace
