/*
 * Checks zones against points, their blink and their drawn marker. A zone gets its centre either
 * by SetOwnPoint, which keeps its own copy, or by SetPoint, which borrows the caller's array.
 * Clear drops the centre and deactivates the zone; after that every test answers outside and
 * drawing issues no GL calls. ContainsPoint also stores its answer in inside, while Contains and
 * Contains2D test in three and two dimensions whatever the zone's own setting.
 */
#include <gtest/gtest.h>

#include "engine/GameValues.h"
#include "game/missions/Zone.h"
#include "support/GlRecorder.h"

namespace {

TEST(ZoneTest, InsideIsStrictAndFlatOrSolidByTheZone) {
    struct Case {
        bool use3D;
        float x, y, z;
        bool inside;
    };
    // Radius 15 gives a squared radius of 225, and points exactly on it are outside. The flat zone
    // ignores z, and along the diagonal 10.6² × 2 = 224.72 is inside while 10.7² × 2 = 228.98 is
    // outside.
    const Case cases[] = {
        {false, 14.99f, 0, 0, true}, {false, 15, 0, 0, false}, {false, 0, 0, 100, true},   {false, 0, -15, 0, false},
        {false, 10.6f, 10.6f, 0, true}, {false, 10.7f, 10.7f, 0, false}, {true, 0, 0, 15, false}, {true, 0, 0, 14.99f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.use3D ? "3D " : "flat ") << c.x << ", " << c.y << ", " << c.z);
        KZone zone;
        zone.SetOwnPoint(0, 0, 0, 15, c.use3D);
        const float p[3] = {c.x, c.y, c.z};
        EXPECT_EQ(zone.ContainsPoint(p), c.inside);
        EXPECT_EQ(zone.inside, c.inside);
        zone.Clear();
    }
}

TEST(ZoneTest, ContainsAndContains2DIgnoreTheZonesOwnTest) {
    KZone zone;
    zone.SetOwnPoint(0, 0, 0, 15, false);
    // The flat zone would take z 20 as inside, but Contains measures in 3D, where 20 > 15, so it
    // answers outside.
    EXPECT_FALSE(zone.Contains(0, 0, 20));
    EXPECT_TRUE(zone.Contains2D(0, 14));
    zone.Clear();
}

TEST(ZoneTest, AnInactiveZoneAnswersOutsideAndKeepsItsLastAnswer) {
    KZone zone;
    zone.SetOwnPoint(0, 0, 0, 15, false);
    const float centre[3] = {0, 0, 0};
    ASSERT_TRUE(zone.ContainsPoint(centre));
    zone.Clear();
    zone.inside = true; // as the last test before an inactive spell may leave it
    EXPECT_FALSE(zone.ContainsPoint(centre));
    EXPECT_FALSE(zone.Contains(0, 0, 0));
    EXPECT_FALSE(zone.Contains2D(0, 0));
    // The last answer stays as it was, because an inactive zone does not write inside.
    EXPECT_TRUE(zone.inside);
    GlRecorder gl;
    zone.DrawMarker();
    zone.Draw();
    EXPECT_TRUE(gl.Calls().empty());
}

// A borrowed centre is never freed: freeing this one (on the stack) would abort.
TEST(ZoneTest, ABorrowedCentreIsNeitherFreedNorWrittenAndOwnedOnesAreReplaced) {
    const float centre[3] = {5, 6, 7};
    KZone zone;
    zone.SetOwnPoint(1, 2, 3, 15, false);
    // A second SetOwnPoint replaces the first, and radius 10 stores 100 as radius2.
    zone.SetOwnPoint(4, 5, 6, 10, true);
    EXPECT_TRUE(zone.ownsPoint);
    EXPECT_FLOAT_EQ(zone.point[0], 4);
    EXPECT_FLOAT_EQ(zone.radius2, 100);
    zone.SetPoint(centre, 2, false);
    EXPECT_FALSE(zone.ownsPoint);
    EXPECT_EQ(zone.point, centre);
    zone.Clear();
    EXPECT_EQ(zone.point, nullptr);
    EXPECT_FALSE(zone.active);
    // The caller's array keeps its values after Clear.
    EXPECT_FLOAT_EQ(centre[0], 5);
}

TEST(ZoneTest, BlinkStartsRisingFromItsLowBoundAndTurnsAtTheHighOne) {
    frameTime = 0.1f;
    KZone zone;
    zone.UpdateBlink();
    // From the default alpha, one update lands on the low bound of 0.3 and starts rising.
    EXPECT_FLOAT_EQ(zone.blinkAlpha, 0.3f);
    EXPECT_TRUE(zone.blinkRising);
    zone.blinkAlpha = 0.75f;
    zone.UpdateBlink();
    EXPECT_FALSE(zone.blinkRising);
    // At 0.75 the blink turns and falls 0.15 in this 0.1 s frame, to 0.6.
    EXPECT_FLOAT_EQ(zone.blinkAlpha, 0.6f);
    // Clear keeps the blink where it was.
    zone.SetOwnPoint(0, 0, 0, 15, false);
    zone.Clear();
    EXPECT_FLOAT_EQ(zone.blinkAlpha, 0.6f);
    // frameTime is global, so it is put back to 0 for later tests.
    frameTime = 0.0f;
}

TEST(ZoneTest, TheMarkerIsARedFanOfSixteenSegmentsFlatAtTheCentre) {
    frameTime = 0.0f;
    KZone zone;
    zone.SetOwnPoint(-1359, 206, 40, 15, false);
    zone.blinkAlpha = 0.4f;
    GlRecorder gl;
    zone.DrawMarker();
    EXPECT_EQ(gl.Count("glDisable", {GL_TEXTURE_2D}), 1u);
    EXPECT_EQ(gl.Count("glColor4f", {1, 0, 0, 0.4f}), 1u);
    // The translation uses the centre's x and y with z 0, so the marker lies flat whatever the
    // centre's height.
    EXPECT_EQ(gl.Count("glTranslatef", {-1359, 206, 0}), 1u);
    EXPECT_EQ(gl.Count("glBegin", {GL_TRIANGLE_FAN}), 1u);
    const auto vertices = gl.Named("glVertex3f");
    // A fan of 16 segments needs the centre plus 17 rim points, the first and last both at radius
    // 15 on the x axis.
    ASSERT_EQ(vertices.size(), 18u);
    EXPECT_FLOAT_EQ(vertices[1].args[0], 15);
    EXPECT_NEAR(vertices[17].args[0], 15, 1e-4);
    EXPECT_NEAR(vertices[17].args[1], 0, 1e-4);
    // Every matrix pushed for the marker is popped again.
    EXPECT_EQ(gl.MatrixDepth(), 0);
    zone.Clear();
}

} // namespace
