// The generated instrument pictures, read back with the game's own TGA reader and
// looked at through the quads the instruments cut from them: the dial's marks where
// the needle points for their speeds, nothing of the plate over the needles' paths,
// the scale's ticks under the life marker's point, and a town map whose roads lie
// where the map transform puts them. Needs the data set in the build output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/TgaImage.h"
#include "game/town/MapMesh.h"

namespace {

const std::string gui = std::string(FELMORA_OUTPUT_DIR) + "/duomenys/GUI/";
const double pi = 3.14159265358979323846;

struct Texel {
    int r, g, b, a;
    int Brightness() const { return (r + g + b) / 3; }
};

// A picture as the game uploads it: the file's first row at t = 0.
class Picture {
public:
    explicit Picture(const std::string& name) {
        try {
            image.Load((gui + name).c_str());
        } catch (const char* message) {
            ADD_FAILURE() << name << ": " << message;
        }
    }
    ~Picture() { image.Free(); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return image.pixels != nullptr; }
    Texel At(double s, double t) const {
        const int x = std::clamp(static_cast<int>(s * image.width), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>(t * image.height), 0, image.height - 1);
        const unsigned char* p = image.pixels + static_cast<size_t>(y) * image.RowStride() + x * (image.bpp / 8);
        return {p[2], p[1], p[0], image.bpp == 32 ? p[3] : 255};
    }

private:
    KTgaImage image;
};

// A quad of the screen and the texture range it is drawn with.
struct Cut {
    double x0, y0, x1, y1, s0, s1, t0, t1;
    double S(double x) const { return s0 + (x - x0) / (x1 - x0) * (s1 - s0); }
    double T(double y) const { return t0 + (y - y0) / (y1 - y0) * (t1 - t0); }
};

// The speedometer's quads in its own units; both needles turn about (93, 91).
const Cut dial = {28, 26, 205, 156, 0.131, 0.648, 0.613, 0.994};
const Cut plate = {0, 0, 277, 183, 0.001, 0.816, 0.006, 0.545};

double PointX(double angle, double r) { return 93 - r * std::sin(angle * pi / 180); }
double PointY(double angle, double r) { return 91 + r * std::cos(angle * pi / 180); }
Texel Through(const Picture& p, const Cut& c, double angle, double r) {
    return p.At(c.S(PointX(angle, r)), c.T(PointY(angle, r)));
}

TEST(HudPicturesData, DialMarksStandWhereTheNeedlePointsForTheirSpeeds) {
    const Picture speedometer("speedas.tga");
    ASSERT_TRUE(speedometer.Loaded());
    for (int kmh = 0; kmh < 320; kmh += 20) {
        const double needle = 135 - kmh / 320.0 * 360; // the needle's direction at that speed
        EXPECT_GT(Through(speedometer, dial, needle, 58).Brightness(), 180) << kmh << " km/h";
        EXPECT_LT(Through(speedometer, dial, needle + 5.6, 58).Brightness(), 90) << "between marks after " << kmh;
        EXPECT_EQ(Through(speedometer, dial, needle + 5.6, 58).a, 255) << "the face is solid";
    }
}

// Nothing of the plate, which is drawn over both needles, may hide them: it is clear
// over the dial (but for the hub) and at most smoked glass over the rev marker's arc.
TEST(HudPicturesData, PlateLeavesTheNeedlesPathsOpen) {
    const Picture speedometer("speedas.tga");
    ASSERT_TRUE(speedometer.Loaded());
    int worstDial = 0;
    for (double angle = -180; angle < 180; angle += 2)
        for (double r = 10; r <= 62; r += 1.5) worstDial = std::max(worstDial, Through(speedometer, plate, angle, r).a);
    EXPECT_EQ(worstDial, 0);
    // The rev scale is printed on the glass, so a little of the marker passes under
    // its ticks and digits, but never most of it.
    for (double rpm = 0; rpm <= 7.9; rpm += 0.1) {
        int hidden = 0, samples = 0;
        for (double side = -2; side <= 2; side += 1)
            for (double r = 70; r <= 105; r += 1) {
                const double angle = 70 * rpm / 6 - 125, turn = angle * pi / 180;
                const double x = PointX(angle, r) - side * std::cos(turn), y = PointY(angle, r) - side * std::sin(turn);
                hidden += speedometer.At(plate.S(x), plate.T(y)).a >= 128, ++samples;
            }
        EXPECT_LT(hidden, samples / 4) << "the rev marker at " << rpm << " thousand";
    }
    // Outside the openings the plate is solid.
    EXPECT_GT(Through(speedometer, plate, 90, 80).a, 200);
    EXPECT_GT(speedometer.At(plate.S(20), plate.T(170)).a, 200);
}

// The needle lies along s with its base at s 0.828; its tip, s 0.305..0.5, is also
// the rev marker. It is solid along its middle and clear at the strip's long edges.
TEST(HudPicturesData, NeedleLiesAlongSWithItsTipTowardsSmallS) {
    const Picture speedometer("speedas.tga");
    ASSERT_TRUE(speedometer.Loaded());
    const double middle = (0.551 + 0.6) / 2;
    for (double s = 0.32; s <= 0.82; s += 0.02) EXPECT_GT(speedometer.At(s, middle).a, 200) << s;
    for (double s = 0.31; s <= 0.82; s += 0.02) {
        EXPECT_EQ(speedometer.At(s, 0.5515).a, 0) << s;
        EXPECT_EQ(speedometer.At(s, 0.5995).a, 0) << s;
    }
    auto width = [&](double s) {
        int solid = 0;
        for (double t = 0.551; t < 0.6; t += 0.001) solid += speedometer.At(s, t).a > 128;
        return solid;
    };
    EXPECT_GT(width(0.75), width(0.33)) << "it narrows towards the tip";
}

TEST(HudPicturesData, GearCellsAndLitLampsStandOut) {
    const Picture speedometer("speedas.tga");
    ASSERT_TRUE(speedometer.Loaded());
    const double cells[7][4] = {{0.656, 0.828, 0.602, 0.801}, {0.828, 0.999, 0.801, 0.999},
                                {0.828, 0.999, 0.602, 0.801}, {0.828, 0.999, 0.402, 0.602},
                                {0.828, 0.999, 0.203, 0.402}, {0.828, 0.999, 0.004, 0.203},
                                {0.656, 0.828, 0.801, 0.999}};
    for (const auto& c : cells) {
        int bright = 0, solid = 0, samples = 0;
        for (double s = c[0] + 0.01; s < c[1] - 0.01; s += 0.004)
            for (double t = c[2] + 0.01; t < c[3] - 0.01; t += 0.004) {
                const Texel p = speedometer.At(s, t);
                bright += std::max({p.r, p.g, p.b}) > 200, solid += p.a == 255, ++samples;
            }
        EXPECT_EQ(solid, samples) << "cell at s " << c[0] << " t " << c[2];
        EXPECT_GT(bright, samples / 12) << "a digit in the cell at s " << c[0] << " t " << c[2];
    }
    // Lit, a good part of the lamp glows; unlit, none of it.
    auto glowing = [&](double t0, double t1) {
        int count = 0;
        for (double s = 0.001; s < 0.109; s += 0.004)
            for (double t = t0; t < t1; t += 0.004) {
                const Texel p = speedometer.At(s, t);
                count += std::max({p.r, p.g, p.b}) > 200;
            }
        return count;
    };
    EXPECT_GT(glowing(0.564, 0.672), 100) << "engine lamp lit";
    EXPECT_EQ(glowing(0.674, 0.781), 0) << "engine lamp unlit";
    EXPECT_GT(glowing(0.783, 0.891), 100) << "shift lamp lit";
    EXPECT_EQ(glowing(0.893, 1.0), 0) << "shift lamp unlit";
}

// The life marker's point is in the middle of its 9 units; its left edge moves 0.9 a
// unit of life, so the scale reads 0 at x 4.5 and 100 at x 94.5 of the bar's 100.
TEST(HudPicturesData, LifeScaleTicksLieUnderTheMarkersPoint) {
    const Picture life("gyvybe.tga");
    ASSERT_TRUE(life.Loaded());
    const double tickT = 6.0 / 29.7 * 0.297; // the ticks' height on the scale
    for (int value = 0; value <= 100; value += 10) {
        const double s = (4.5 + 0.9 * value) / 100;
        EXPECT_GT(life.At(s, tickT).Brightness(), 180) << value;
        EXPECT_LT(life.At(s + 0.045, tickT).Brightness(), 120) << "between ticks after " << value;
    }
    const Texel point = life.At(0.035, 0.305 + 0.02 * 0.093 / 0.2);
    EXPECT_GT(point.a, 128) << "the marker's point is at its bottom middle";
    // Light enough to be tinted from red to green.
    int light = 0, samples = 0;
    for (double s = 0.3; s < 0.95; s += 0.02)
        for (double t = 0.67; t < 0.96; t += 0.02) light += life.At(s, t).Brightness() > 170, ++samples;
    EXPECT_GT(light, samples * 9 / 10);
}

// The card's visible band (between the fixed centre and the bezel) carries the
// letters, the north one red at the top; centre and bezel are solid.
TEST(HudPicturesData, CompassCardShowsNorthAtTheTopOfItsVisibleBand) {
    const Picture compass("kompasas.tga");
    ASSERT_TRUE(compass.Loaded());
    auto at = [&](double turn, double radius) {
        const double a = turn * pi / 180;
        return compass.At(0.5 - radius * std::sin(a), 0.5 + radius * std::cos(a));
    };
    int red = 0;
    for (double turn = -6; turn <= 6; turn += 1)
        for (double r = 0.33; r <= 0.39; r += 0.005) {
            const Texel p = at(turn, r);
            red += p.r > 180 && p.g < 120;
        }
    EXPECT_GT(red, 5);
    for (double turn = 0; turn < 360; turn += 10) {
        EXPECT_EQ(at(turn, 0.2).a, 255) << turn;
        EXPECT_EQ(at(turn, 0.34).a, 255) << turn;
        EXPECT_EQ(at(turn, 0.47).a, 255) << turn;
    }
}

// Every road's middle within the shown square is drawn as road (grey), not as grass,
// at the texel the map transform gives: t = 0 is world y -1435.
TEST(HudPicturesData, TownMapShowsTheRoadsWhereTheTransformPutsThem) {
    const Picture minimap("zemelapis.tga");
    ASSERT_TRUE(minimap.Loaded());
    KMapMesh map;
    try {
        map.ReadFile((std::string(FELMORA_OUTPUT_DIR) + "/duomenys/MAP/Alytus.MAP").c_str());
    } catch (const char* message) {
        FAIL() << message;
    }
    int inside = 0, grey = 0;
    for (uint32_t r = 0; r < map.roadCount; ++r) {
        const KRoad& road = map.roads[r];
        const double x = (road.x1 + road.x2) / 2, y = (road.y1 + road.y2) / 2;
        const double s = (x + 2159) / 1728, t = (y + 1435) / 1728;
        if (s < 0.01 || s > 0.99 || t < 0.01 || t > 0.99) continue;
        ++inside;
        const Texel p = minimap.At(s, t);
        grey += std::abs(p.g - p.r) < 20 && std::abs(p.b - p.r) < 20 && p.Brightness() < 140;
    }
    map.Free();
    EXPECT_GT(inside, 20);
    EXPECT_GE(grey, inside * 95 / 100) << grey << " of " << inside;
}

} // namespace
