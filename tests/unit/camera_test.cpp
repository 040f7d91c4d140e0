/*
 * Tests KCamera as it trails the eye and look-at anchors and writes its results into globals: the
 * eye position, yaw, the look-ahead point and the visible cells. The cells form a 16 by 16 grid
 * over -2000 to 2000, each cell 250 wide, indexed as row (from y) times 16 plus column (from x).
 * Each test sets frameTime, calls Update and reads both the camera's fields and those globals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/GameValues.h"
#include "game/car/Camera.h"
#include "game/shared/CameraValues.h"
#include "support/BoxRecorder.h"
#include "support/GameState.h"

namespace {

const double pi = 3.14159265358979323846;

class CameraTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps one test's published values out of the next.
    void SetUp() override { ResetGameGlobals(); }
    void TearDown() override { ResetGameGlobals(); }

    // A camera whose eye and look-at point sit on their anchors.
    void FollowAt(float ex, float ey, float ez, float tx, float ty, float tz) {
        // Follow receives the fixture's own arrays. Tests later change them in place and Update
        // follows those changes, so the camera keeps reading these arrays.
        eyeAnchor[0] = ex, eyeAnchor[1] = ey, eyeAnchor[2] = ez;
        targetAnchor[0] = tx, targetAnchor[1] = ty, targetAnchor[2] = tz;
        cam.Follow(eyeAnchor, targetAnchor);
    }

    static std::vector<int> PublishedCells() {
        return std::vector<int>(visibleCells, visibleCells + visibleCellCount);
    }

    BoxRecorder boxes;
    KCamera cam;
    float eyeAnchor[3] = {};
    float targetAnchor[3] = {};
};

TEST_F(CameraTest, BeforeFollowingItPublishesItsStartingEye) {
    KCamera fresh;
    EXPECT_FALSE(fresh.following);
    EXPECT_FLOAT_EQ(cameraX, -12.0f);
    EXPECT_FLOAT_EQ(cameraY, -10.0f);
    EXPECT_FLOAT_EQ(cameraZ, 1.0f);
    // No direction yet, so the look-ahead point is the eye itself.
    EXPECT_FLOAT_EQ(lookAheadX, -12.0f);
    EXPECT_FLOAT_EQ(lookAheadY, -10.0f);
    // (-12, -10) is column (1988 / 250) 7 and row (1990 / 250) 7, so the cell is 7 * 16 + 7.
    EXPECT_EQ(visibleCells[0], 7 * 16 + 7);
    EXPECT_FLOAT_EQ(fresh.prevEye[1], -10.0f);
}

TEST_F(CameraTest, EyeAndLookAtTrailTheirAnchors) {
    FollowAt(0, 0, 2, 0, 10, 1);
    frameTime = 0.0f;
    cam.Update();
    EXPECT_FLOAT_EQ(cam.eye[1], 0.0f) << "unchanged anchors leave the eye on them";
    EXPECT_NEAR(cam.yaw, 0.0f, 1e-4);
    // The look-at point is 1 lower at 10 ahead, about 5.7 degrees down. Pitch 90 is level, so the
    // pitch sits just above 84.
    EXPECT_GT(cam.pitch, 90.0f - 6.0f);

    // dt 0.5 with a 2-unit planar gap: the eye closes half, the look-at point a quarter.
    eyeAnchor[0] = 2.0f;
    targetAnchor[0] = 2.0f;
    frameTime = 0.5f;
    cam.Update();
    EXPECT_FLOAT_EQ(cam.eye[0], 1.0f);
    EXPECT_FLOAT_EQ(cam.lookAt[0], 0.5f);
    EXPECT_FLOAT_EQ(cam.prevEye[0], 1.0f);

    // dt 0.1 after a 10-unit jump: the lag limit leaves the eye exactly 3 behind.
    eyeAnchor[1] = 10.0f;
    eyeAnchor[0] = 1.0f;
    frameTime = 0.1f;
    cam.Update();
    const float gap = std::hypot(cam.eye[0] - eyeAnchor[0], cam.eye[1] - eyeAnchor[1]);
    EXPECT_NEAR(gap, 3.0f, 1e-5);
    EXPECT_FLOAT_EQ(cameraX, cam.eye[0]);
    EXPECT_FLOAT_EQ(cameraYaw, cam.yaw);
}

struct AngleCase {
    const char* what;
    double dx, dy, dz;
    float yaw;
    float pitchLow, pitchHigh;
};

TEST_F(CameraTest, YawAndPitchFollowTheViewDirection) {
    // Direction (-sin 30, cos 30) gives yaw 30, so yaw is measured from +y towards -x. Pitch is 90
    // when level, lower looking down and higher looking up.
    const double s = std::sin(30.0 * pi / 180.0), c = std::cos(30.0 * pi / 180.0);
    const AngleCase cases[] = {
        {"level, heading 30", -s, c, 0.0, 30.0f, 90.0f, 90.0f},
        {"down and back, heading -150", s, -c, -1.0, -150.0f, 0.0f, 89.9f},
        {"level, heading 150", -s, -c, 0.0, 150.0f, 90.0f, 90.0f},
        {"upwards, heading -30", s, c, 1.0, -30.0f, 90.1f, 180.0f},
    };
    for (const AngleCase& k : cases) {
        SCOPED_TRACE(k.what);
        FollowAt(0, 0, 5, static_cast<float>(10 * k.dx), static_cast<float>(10 * k.dy),
                 static_cast<float>(5 + 10 * k.dz));
        frameTime = 0.0f;
        cam.Update();
        EXPECT_NEAR(cam.yaw, k.yaw, 1e-3);
        EXPECT_GE(cam.pitch, k.pitchLow - 1e-3f);
        EXPECT_LE(cam.pitch, k.pitchHigh + 1e-3f);
    }
}

TEST_F(CameraTest, EyeOnTheLookAtPointKeepsTheLastDirection) {
    FollowAt(0, 0, 1, 0, 10, 1);
    frameTime = 0.0f;
    cam.Update();
    // With eye and look-at both at (5, 5, 1) there is no direction. The first Update's (0, 1) is
    // kept, so the look-ahead y is 5 + 200.
    FollowAt(5, 5, 1, 5, 5, 1);
    cam.Update();
    EXPECT_FLOAT_EQ(cam.dir[1], 1.0f);
    EXPECT_FALSE(std::isnan(cam.yaw) || std::isnan(cam.pitch));
    EXPECT_FLOAT_EQ(lookAheadY, 205.0f);
    for (uint32_t k = 0; k < visibleCellCount; ++k) EXPECT_LT(static_cast<uint32_t>(visibleCells[k]), 256u);
}

struct LookAheadCase {
    const char* what;
    float eyeX, eyeY;
    float dirX, dirY; // planar view direction
    float aheadX, aheadY;
    std::vector<int> cells;
};

// The look-ahead point lies 200 ahead of the eye; its cell comes first, then the
// neighbours by linear index that exist.
TEST_F(CameraTest, LookAheadPointAndVisibleCells) {
    // "Past the right edge": 1900 + 200 = 2100 is clamped to 1999.9, giving row 8, column 15, cell
    // 143. The low edge -2000 is kept as it is. Neighbours follow in the order +15, +16, +17, +1,
    // -15, -16, -17, -1, and any index outside 0 to 255 is dropped, as the lists for cells 0 and
    // 255 show.
    const std::vector<LookAheadCase> cases = {
        {"cell 0", -1990, -2150, 0, 1, -1990, -1950, {0, 15, 16, 17, 1}},
        {"cell 255", 1990, 1800, 0, 1, 1990, 1999.9f, {255, 240, 239, 238, 254}},
        {"cell 16, first column", -1990, -1950, 0, 1, -1990, -1750, {16, 31, 32, 33, 17, 1, 0, 15}},
        {"past the right edge", 1900, 0, 1, 0, 1999.9f, 0, {143, 158, 159, 160, 144, 128, 127, 126, 142}},
        {"exactly on the right edge", 1800, 0, 1, 0, 1999.9f, 0, {143, 158, 159, 160, 144, 128, 127, 126, 142}},
        {"exactly on the top edge", 0, 1800, 0, 1, 0, 1999.9f, {248, 249, 233, 232, 231, 247}},
        {"past the left edge", -1900, 0, -1, 0, -1999.9f, 0, {128, 143, 144, 145, 129, 113, 112, 111, 127}},
        {"exactly on the left edge", -1800, 0, -1, 0, -2000, 0, {128, 143, 144, 145, 129, 113, 112, 111, 127}},
        {"past the bottom edge", 0, -1900, 0, -1, 0, -1999.9f, {8, 23, 24, 25, 9, 7}},
    };
    for (const LookAheadCase& k : cases) {
        SCOPED_TRACE(k.what);
        FollowAt(k.eyeX, k.eyeY, 0, k.eyeX + k.dirX, k.eyeY + k.dirY, 0);
        frameTime = 0.0f;
        cam.Update();
        EXPECT_FLOAT_EQ(lookAheadX, k.aheadX);
        EXPECT_FLOAT_EQ(lookAheadY, k.aheadY);
        EXPECT_EQ(PublishedCells(), k.cells);
    }
}

// Just below the far edge the sum x + 2000 rounds up to 4000 in float; the cell must
// still be one of the grid's.
TEST_F(CameraTest, CellsOfPointsOnAndNearTheFarEdgesStayInTheGrid) {
    const float nearEdge = std::nextafter(2000.0f, 0.0f);
    const float points[][2] = {{2000.0f, 2000.0f}, {nearEdge, nearEdge}, {1999.9f, 1999.9f},
                               {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& p : points) {
        // ClampLookAhead must bring each coordinate below 2000, NaN included. Otherwise
        // LookAheadCell could index a seventeenth row or column.
        const float x = ClampLookAhead(p[0]), y = ClampLookAhead(p[1]);
        EXPECT_LT(x, 2000.0f);
        const int32_t cell = LookAheadCell(x, y);
        EXPECT_GE(cell, 0);
        EXPECT_LT(cell, 256);
    }
    EXPECT_EQ(LookAheadCell(nearEdge, nearEdge), 255);
    EXPECT_EQ(LookAheadCell(-2000.0f, -2000.0f), 0);
}

} // namespace
