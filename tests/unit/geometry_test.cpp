// Headings, angle differences, lines and the turn arc of a traffic car at a corner.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Geometry.h"
#include "game/town/Map.h"

namespace {

// One direction from the origin and the heading it must give: heading 0 points along +y and 90
// along -x, so (1,-1) gives -135.
struct HeadingCase {
    float x, y;
    float heading;
};

class HeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingTest, FromOriginToPoint) {
    const HeadingCase& c = GetParam();
    const float origin[2] = {0, 0};
    const float target[2] = {c.x, c.y};
    EXPECT_NEAR(Heading(0, 0, c.x, c.y), c.heading, 1e-4f);
    // The array overload must give exactly the same float, not merely a close one.
    EXPECT_EQ(Heading(origin, target), Heading(0, 0, c.x, c.y));
}

INSTANTIATE_TEST_SUITE_P(Directions, HeadingTest,
                         ::testing::Values(HeadingCase{0, 1, 0}, HeadingCase{-1, 0, 90}, HeadingCase{1, 0, -90},
                                           HeadingCase{0, -1, 180}, HeadingCase{1, -1, -135},
                                           HeadingCase{-1, -1, 135}, HeadingCase{-1, 1, 45},
                                           HeadingCase{1, 1, -45}));

TEST(HeadingTest, AgreesWithTheUnitDirectionConvention) {
    // The direction of heading h is (-sin h, cos h), so a heading sends a point back
    // along the way it came.
    for (float h = -179.0f; h <= 180.0f; h += 7.0f) {
        const double radians = h * 3.141592653589793 / 180.0;
        // For h = 90 this gives x = -10 and y = 0, matching the (-1,0) case above.
        const float x = static_cast<float>(-std::sin(radians) * 10);
        const float y = static_cast<float>(std::cos(radians) * 10);
        EXPECT_NEAR(Heading(0, 0, x, y), h, 1e-3f) << h;
    }
}

struct AngleCase {
    float a, b;
    float expected;
};

TEST(AngleTableTest, AngleDiffBringsIntoHalfTurns) {
    // The expected value is b - a moved by 360 into [-180,180], keeping both ends: 10 - 350 = -340
    // becomes 20, and 540 becomes 180 rather than -180.
    const AngleCase cases[] = {{170, -170, 20}, {-170, 170, -20}, {0, 180, 180},  {0, -180, -180},
                               {0, 540, 180},   {0, -540, -180},  {10, 370, 0},   {350, 10, 20}};
    for (const AngleCase& c : cases) EXPECT_EQ(AngleDiff(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(AngleTableTest, WrapDownKeepsValuesUpToTheModulus) {
    // Only values above the modulus are lowered, each step by the modulus: 600 goes to 350 and
    // then 100, 250 itself stays, 251 becomes 1, and -30 is not raised.
    const AngleCase cases[] = {{600, 250, 100}, {500, 250, 250}, {-30, 250, -30}, {250, 250, 250}, {251, 250, 1}};
    for (const AngleCase& c : cases) EXPECT_EQ(WrapDown(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(AngleTableTest, ValuesThatCannotBeReducedEndAtOnce) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Infinity and NaN have no reduced form, so they come straight back out instead of looping.
    EXPECT_TRUE(std::isinf(AngleDiff(0, infinity)));
    EXPECT_TRUE(std::isnan(AngleDiff(0, std::nanf(""))));
    EXPECT_EQ(WrapDown(infinity, 250), infinity);
    // A modulus of zero or below leaves the value unchanged.
    EXPECT_EQ(WrapDown(5, 0), 5);
    EXPECT_EQ(WrapDown(5, -250), 5);
    // Steps of 360 or 250 no longer change such large floats; the result is still reduced.
    const float hugeDiff = AngleDiff(0, 1e30f);
    EXPECT_GE(hugeDiff, -180.0f);
    EXPECT_LE(hugeDiff, 180.0f);
    const float hugeWrap = WrapDown(1e30f, 250);
    EXPECT_GT(hugeWrap, 0.0f);
    EXPECT_LE(hugeWrap, 250.0f);
}

TEST(LineTest, LinesThroughTwoPoints) {
    const float p[2] = {0, 1};
    const float q[2] = {1, 3};
    // Through (0,1) and (1,3) the slope is (3-1)/(1-0) = 2 and the line crosses x = 0 at 1.
    const KLine line = LineThrough(p, q);
    EXPECT_EQ(line.slope, 2);
    EXPECT_EQ(line.intercept, 1);
    const KLine negated = LineThroughNegSlope(p, q);
    EXPECT_EQ(negated.slope, -2);
    EXPECT_EQ(negated.intercept, 1);
}

TEST(LineTest, AngleFromYAxis) {
    const float origin[2] = {0, 0};
    const float a[2] = {3, 4};
    const float b[2] = {0, 5};
    const float c[2] = {-5, 0};
    // For (3,4) the angle is atan(3/4) = 36.87 degrees; (-5,0) gives +90, so the result is
    // positive on either side of the y axis.
    EXPECT_NEAR(AngleFromYAxis(origin, a), 36.8699f, 1e-3f);
    EXPECT_EQ(AngleFromYAxis(origin, b), 0);
    EXPECT_NEAR(AngleFromYAxis(origin, c), 90, 1e-4f);
}

TEST(DistanceTest, EveryArgumentFormAgrees) {
    const float p2[2] = {1, 2}, q2[2] = {4, 6}, s2[4] = {1, 2, 4, 6};
    // Each form is checked on a 3-4-5 triangle in 2D and on sides 2, 3, 6 in 3D, where 4 + 9 + 36
    // = 49 gives 7.
    EXPECT_EQ(Distance2D(1, 2, 4, 6), 5);
    EXPECT_EQ(Distance2D(p2, q2), 5);
    EXPECT_EQ(Distance2D(s2), 5);
    EXPECT_EQ(DistanceSq2D(p2, 4, 6), 25);
    EXPECT_EQ(DistanceSq2D(s2), 25);
    const float p3[3] = {1, 2, 3}, q3[3] = {3, 5, 9}, s3[6] = {1, 2, 3, 3, 5, 9};
    EXPECT_EQ(Distance3D(1, 2, 3, 3, 5, 9), 7);
    EXPECT_EQ(Distance3D(p3, q3), 7);
    EXPECT_EQ(Distance3D(s3), 7);
    EXPECT_EQ(DistanceSq3D(p3, 3, 5, 9), 49);
    EXPECT_EQ(DistanceSq3D(s3), 49);
    EXPECT_EQ(AbsDiff(3.5f, 1.0f), 2.5f);
    EXPECT_EQ(AbsDiff(1, 4), 3);
}

// A road's line record as the map derives it.

struct TurnCase {
    const char* name;
    KRoad roadA, roadB;
    // The exit array's three values: the exit point on road B and the distance from road A's end
    // to the corner where the two road lines meet.
    float exitX, exitY, cornerDistance;
    float centreX, centreY, radius;
};

class TurnArcTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnArcTest, ArcTouchesBothRoads) {
    const TurnCase& c = GetParam();
    float exit[3] = {};
    // The turn arc is built from both roads and their lines.
    const KTurnArc arc = ComputeTurnArc(exit, c.roadA, LineOfRoad(c.roadA), c.roadB, LineOfRoad(c.roadB));
    EXPECT_NEAR(exit[0], c.exitX, 1e-3f);
    EXPECT_NEAR(exit[1], c.exitY, 1e-3f);
    EXPECT_NEAR(exit[2], c.cornerDistance, 1e-3f);
    EXPECT_NEAR(arc.centreX, c.centreX, 1e-3f);
    EXPECT_NEAR(arc.centreY, c.centreY, 1e-3f);
    EXPECT_NEAR(arc.radius, c.radius, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, TurnArcTest,
    ::testing::Values(TurnCase{"LeftTurn", {-100, -100, -10, -10, -45}, {-10, 10, -100, 100, 45},
                               -10, 10, 14.1421f, -20, 0, 14.1421f},
                      TurnCase{"RightTurn", {100, -100, 10, -10, 45}, {10, 10, 100, 100, -45},
                               10, 10, 14.1421f, 20, 0, 14.1421f},
                      // Headings adding up to -180: the corner's bisector is vertical.
                      TurnCase{"RightTurnWithAVerticalBisector", {-100, -100, -10, -10, -45}, {10, -10, 100, -100, -135},
                               10, -10, 14.1421f, 0, -20, 14.1421f},
                      TurnCase{"LeftTurnFromARoadAlongY", {0, -100, 0, -10, 0}, {-10, 0, -100, 0, 90},
                               -10, 0, 10, -10, -10, 10}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST(TurnArcTest, ObliqueTurnIsTangentToBothRoadLines) {
    // Road A heads -20 degrees and ends 30 units before the corner (5, 7); road B leaves
    // the corner at heading 50.
    const double pi = 3.141592653589793;
    const float hA = -20, hB = 50;
    const float cornerX = 5, cornerY = 7;
    // Gives the point at the given distance past the corner along a heading, using the (-sin, cos)
    // direction; a negative distance lies before the corner.
    auto along = [&](float heading, float distance, float& x, float& y) {
        x = static_cast<float>(cornerX - distance * std::sin(heading * pi / 180));
        y = static_cast<float>(cornerY + distance * std::cos(heading * pi / 180));
    };
    KRoad roadA{}, roadB{};
    along(hA, -200, roadA.x1, roadA.y1);
    along(hA, -30, roadA.x2, roadA.y2);
    // Road B starts 10 past the corner, so the exit at 30 must come from B's line and heading
    // rather than from its first end.
    along(hB, 10, roadB.x1, roadB.y1);
    along(hB, 200, roadB.x2, roadB.y2);
    roadA.heading = hA;
    roadB.heading = hB;
    const KRoadLine lineB = LineOfRoad(roadB);
    float exit[3] = {};
    const KTurnArc arc = ComputeTurnArc(exit, roadA, LineOfRoad(roadA), roadB, lineB);

    // The two tangent lengths from the corner to a circle are equal, so the exit lies 30 along B,
    // as A ends 30 before the corner.
    EXPECT_NEAR(exit[2], 30, 1e-3f);
    float exitX, exitY;
    along(hB, 30, exitX, exitY);
    EXPECT_NEAR(exit[0], exitX, 1e-3f);
    EXPECT_NEAR(exit[1], exitY, 1e-3f);
    // The centre is one radius from A's end and from the exit point, and the distance
    // from the centre to road B's line is the radius too.
    EXPECT_NEAR(Distance2D(arc.centreX, arc.centreY, roadA.x2, roadA.y2), arc.radius, 1e-3f);
    EXPECT_NEAR(Distance2D(arc.centreX, arc.centreY, exit[0], exit[1]), arc.radius, 1e-2f);
    // The distance from a point to y = m x + c is |m x - y + c| / sqrt(m^2 + 1).
    const float toLineB = std::fabs(lineB.slope * arc.centreX - arc.centreY + lineB.intercept) /
                          std::sqrt(lineB.slope * lineB.slope + 1);
    // The looser 1e-2 allows for rounding in the arc's float arithmetic.
    EXPECT_NEAR(toLineB, arc.radius, 1e-2f);
}

} // namespace
