/*
 * Paints the town's scenery objects and parked cars as shaded solids over a picture that already
 * shows the ground and sky. DrawSolidsFromTheAir skips anything too far away or not well in front
 * of the camera. Each remaining object becomes one or more Pieces: a distance plus a closure that
 * calls SolidPainter. The pieces are then sorted farthest first and run in that order, so nearer
 * solids paint over farther ones. The closures hold the painter by reference, so every piece is
 * drawn before DrawSolidsFromTheAir returns and the painter goes away. Each face is skipped when
 * turned from the camera, lit from a fixed direction and blended towards the haze colour by
 * distance.
 */
#include "datagen/AerialSolids.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "datagen/Paint.h"
#include "datagen/Palette.h"
#include "datagen/PictureTools.h"
#include "datagen/TownObjects.h"

namespace {

const double pi = 3.14159265358979323846;
// Towards the scene's light, high in the west.
const Vec toLight = {-0.5547, 0.0, 0.8321};
// Parked cars are cut off at half of this.
const double farthest = 2500.0; // solids beyond this are lost in the haze anyway

// How a scenery type stands up from its footprint, in the colours of its model.
struct Solid {
    // Matched exactly against the map's type names; a type found in neither table is not drawn at
    // all.
    const char* type;
    double wallHeight, roofHeight; // a roof height of 0 is a flat roof
    Rgba wall, roof;
};

const Solid solids[] = {
    {"namas1", 3.0, 3.4, {222, 190, 110, 255}, {170, 75, 50, 255}},
    {"namas2", 6.0, 3.0, {160, 185, 200, 255}, {80, 95, 90, 255}},
    {"namas3", 5.8, 3.6, {214, 160, 140, 255}, {150, 70, 50, 255}},
    {"blokas1", 14.0, 0.0, {190, 188, 180, 255}, {90, 90, 92, 255}},
    {"blokas2", 9.0, 2.6, {160, 80, 60, 255}, {95, 100, 105, 255}},
    {"baznycia", 10.0, 6.0, {238, 232, 215, 255}, {150, 60, 45, 255}},
    {"parduotuve", 4.5, 0.0, {230, 226, 210, 255}, {96, 100, 104, 255}},
    {"siena", 2.5, 0.0, {150, 140, 128, 255}, {130, 122, 112, 255}},
};

// crownHeight is the height of the crown's centre; crownRadius is in metres and is turned into
// pixels at drawing time.
struct Tree {
    const char* type;
    double crownHeight, crownRadius;
    Rgba crown;
};

const Tree trees[] = {
    {"medis1", 6.5, 3.0, {58, 112, 46, 255}},
    {"medis2", 7.5, 2.6, {40, 86, 48, 255}},
    {"berzas", 6.5, 2.0, {96, 150, 64, 255}},
};

// Handed out in turn, in the order the cars appear in the map.
const Rgba carColours[] = {{180, 30, 34, 255}, {30, 60, 140, 255}, {220, 220, 215, 255}, {40, 40, 44, 255},
                           {200, 170, 40, 255}, {60, 110, 70, 255}, {150, 150, 156, 255}};

// Brightness runs from 0.6 for a face turned away from the light to 1.05 for one facing it
// squarely. The normal need not be unit length, since it is divided by its length. Example: a flat
// roof gives 0.6 + 0.45 * 0.8321 ≈ 0.97.
float Lit(const Vec& normal) {
    const double n = std::sqrt(Dot(normal, normal));
    return static_cast<float>(0.6 + 0.45 * std::max(0.0, Dot(normal, toLight) / n));
}

// Something to draw at a distance from the camera; drawn far to near.
struct Piece {
    // The sort key; larger values are drawn first.
    double distance;
    std::function<void()> draw;
};

// Holds references only, so the picture and the projection must outlive it.
class SolidPainter {
public:
    SolidPainter(Image& picture, const AirProjection& view) : picture(picture), view(view) {}

    // A flat face, its corners in order around its outward normal; drawn only when it
    // faces the camera. Answers whether it was drawn.
    bool Face(const std::vector<Vec>& corners, Rgba colour, double distance) {
        // The normal is taken from the first three corners, so the polygon must be flat and convex
        // and wound counter-clockwise as seen from outside.
        const Vec normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        const AirCamera& c = view.Camera();
        // When the camera lies behind the face's plane or in it, nothing is drawn. The false
        // result also makes Building skip that wall's windows.
        if (Dot(normal, Vec{c.x, c.y, c.z} - corners[0]) <= 0) return false;
        std::vector<float> xs(corners.size()), ys(corners.size());
        for (size_t k = 0; k < corners.size(); ++k)
            if (!view.Project(corners[k], xs[k], ys[k])) return false;
        const Rgba shaded = Mix(Shade(colour, Lit(normal)), palette::haze, HazeAt(distance));
        FillConvexPolygon(picture, xs.data(), ys.data(), static_cast<int>(xs.size()), shaded);
        return true;
    }

    // Rows of windows, one a storey, over the wall from a to b (at ground level).
    void Windows(Vec a, Vec b, double wallHeight, double distance) {
        // One storey per 2.8 m of wall, rounded, and at least one. Example: a 6.0 m wall gives 2
        // storeys of 3.0 m each. Each window slot is 3.2 m, truncated, so a wall shorter than that
        // gets no windows.
        const int storeys = std::max(1, static_cast<int>(wallHeight / 2.8 + 0.5));
        const double storey = wallHeight / storeys, length = std::sqrt(Dot(b - a, b - a));
        const int count = static_cast<int>(length / 3.2);
        const Vec along = (b - a) * (1.0 / length);
        for (int s = 0; s < storeys; ++s)
            for (int i = 0; i < count; ++i) {
                // Windows sit centred in equal slots along the wall. Each is 1.2 m wide and spans
                // 35% to 75% of its storey's height. They are wound like the wall itself, so they
                // pass the same facing test and paint over it.
                const Vec centre = a + along * (length * (i + 0.5) / count);
                const Vec left = centre - along * 0.6, right = centre + along * 0.6;
                const double low = s * storey + storey * 0.35, high = s * storey + storey * 0.75;
                Face({left + Vec{0, 0, low}, right + Vec{0, 0, low}, right + Vec{0, 0, high}, left + Vec{0, 0, high}},
                     palette::glass, distance);
            }
    }

    // A box on a footprint (corners counter-clockwise from above), with a flat roof or
    // a pitched one whose ridge runs between the midpoints of edges 3-0 and 1-2.
    void Building(const Vec (&base)[4], double wallHeight, double roofHeight, Rgba wall, Rgba roof, double distance,
                  bool windows) {
        Vec top[4];
        for (int k = 0; k < 4; ++k) top[k] = base[k] + Vec{0, 0, wallHeight};
        // Each ridge end sits above the midpoint of an end edge, so the ridge runs parallel to
        // edges 0-1 and 2-3.
        const Vec ridgeA = (top[3] + top[0]) * 0.5 + Vec{0, 0, roofHeight};
        const Vec ridgeB = (top[1] + top[2]) * 0.5 + Vec{0, 0, roofHeight};
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            bool seen;
            // With a pitched roof, walls 1-2 and 3-0 are gable ends: pentagons that reach up to
            // the ridge point between their two top corners.
            if (roofHeight > 0 && k == 1)
                seen = Face({base[k], base[n], top[n], ridgeB, top[k]}, wall, distance);
            else if (roofHeight > 0 && k == 3)
                seen = Face({base[k], base[n], top[n], ridgeA, top[k]}, wall, distance);
            else
                seen = Face({base[k], base[n], top[n], top[k]}, wall, distance);
            // Windows are painted straight after their own wall and before the next one, and only
            // on walls that were drawn. Their rows cover only the wall height, never the gable.
            if (seen && windows) Windows(base[k], base[n], wallHeight, distance);
        }
        if (roofHeight > 0) {
            // The two slopes, one over edge 0-1 and one over edge 2-3, each running up to the
            // ridge.
            Face({top[0], top[1], ridgeB, ridgeA}, roof, distance);
            Face({top[2], top[3], ridgeA, ridgeB}, roof, distance);
        } else {
            Face({top[0], top[1], top[2], top[3]}, roof, distance);
        }
    }

    // A trunk line from the ground point up to the crown centre, a darker disc, then a smaller
    // lighter disc shifted up and left. The disc radius is crownRadius times the pixels-per-metre
    // at the centre's depth. Nothing is drawn if either point cannot be projected.
    void Crown(Vec centre, double radius, Rgba colour, double distance) {
        float px, py, bx, by;
        if (!view.Project(centre, px, py) || !view.Project({centre.x, centre.y, 0}, bx, by)) return;
        const float r = static_cast<float>(radius * view.Scale(view.Depth(centre)));
        const float haze = HazeAt(distance);
        StrokeLine(picture, bx, by, px, py, std::max(1.0f, r * 0.25f), Mix({90, 66, 44, 255}, palette::haze, haze));
        FillRing(picture, px, py, 0, r, Mix(Shade(colour, 0.85f), palette::haze, haze));
        FillRing(picture, px - r * 0.25f, py - r * 0.25f, 0, r * 0.6f, Mix(Shade(colour, 1.15f), palette::haze, haze));
    }

private:
    Image& picture;
    const AirProjection& view;
};

// The footprint's corners in the world, counter-clockwise from above, the first edge
// along its front.
void FootprintCorners(double x, double y, double angle, double halfWidth, double frontY, double depth,
                      Vec (&corners)[4]) {
    // The footprint is turned by angle degrees counter-clockwise with the usual rotation. Example:
    // at 90° the local point (1, 0) lands at (x, y + 1).
    const double a = angle * pi / 180, c = std::cos(a), s = std::sin(a);
    const double local[4][2] = {{-halfWidth, frontY}, {halfWidth, frontY}, {halfWidth, frontY + depth},
                                {-halfWidth, frontY + depth}};
    for (int k = 0; k < 4; ++k)
        corners[k] = {x + local[k][0] * c - local[k][1] * s, y + local[k][0] * s + local[k][1] * c, 0.0};
}

// Corners turned by one place, so that a pitched roof's ridge runs along the other axis.
void TurnCorners(Vec (&corners)[4]) {
    // After this, the new edge 3-0 is the old front edge 0-1 and the new edge 1-2 is the old back
    // edge 2-3. A pitched ridge therefore runs front to back instead of across, and the order
    // stays counter-clockwise.
    const Vec first = corners[0];
    for (int k = 0; k < 3; ++k) corners[k] = corners[k + 1];
    corners[3] = first;
}

// Trees are tried before solids. The closures copy the corners and colours but hold the painter by
// reference.
void AddObject(std::vector<Piece>& pieces, SolidPainter& painter, const MapObject& o, const std::string& type,
               double distance) {
    for (const Tree& t : trees)
        if (type == t.type) {
            const Vec crown = {o.x, o.y, t.crownHeight};
            pieces.push_back({distance, [&painter, crown, t, distance] { painter.Crown(crown, t.crownRadius, t.crown, distance); }});
            return;
        }
    for (const Solid& solid : solids) {
        if (type != solid.type) continue;
        const Footprint& fp = FootprintOf(type);
        Vec base[4];
        FootprintCorners(o.x, o.y, o.angle, fp.width / 2, fp.frontY, fp.depth, base);
        // The ridge runs along the longer side.
        if (fp.depth > fp.width) TurnCorners(base);
        const bool windows = type != "siena";
        pieces.push_back({distance, [&painter, base, solid, distance, windows] {
                              painter.Building(base, solid.wallHeight, solid.roofHeight, solid.wall, solid.roof, distance,
                                               windows);
                          }});
        // The tower stands on a 6 m by 6 m footprint at the front edge, with 22 m walls and a 9 m
        // pitched top. Its distance is one less, so it sorts after its building and paints over
        // it.
        if (type == "baznycia") { // its tower at the front, with a spire
            Vec tower[4];
            FootprintCorners(o.x, o.y, o.angle, 3.0, fp.frontY, 6.0, tower);
            pieces.push_back({distance - 1, [&painter, tower, solid, distance] {
                                  painter.Building(tower, 22.0, 9.0, solid.wall, {70, 110, 90, 255}, distance, false);
                              }});
        }
        return;
    }
}

} // namespace

void DrawSolidsFromTheAir(Image& picture, const MapFile& town, const AirProjection& view) {
    SolidPainter painter(picture, view);
    const AirCamera& camera = view.Camera();
    std::vector<Piece> pieces;
    // Straight-line distance from the camera to the ground point (x, y, 0), using the
    // three-argument std::hypot.
    const auto distanceTo = [&](double x, double y) { return std::hypot(x - camera.x, y - camera.y, camera.z); };
    for (const MapObject& o : town.objects) {
        const double distance = distanceTo(o.x, o.y);
        // Objects whose ground point is less than 5 m in front of the camera are left out, as well
        // as those behind it.
        if (distance > farthest || view.Depth({o.x, o.y, 0}) < 5) continue;
        AddObject(pieces, painter, o, town.typeNames[o.type], distance);
    }
    // The counter advances for every car, culled or not, so each car keeps its colour however the
    // camera moves.
    int index = 0;
    for (const MapParkedCar& car : town.parkedCars) {
        const double distance = distanceTo(car.x, car.y);
        const Rgba colour = carColours[index++ % (sizeof carColours / sizeof carColours[0])];
        if (distance > farthest / 2 || view.Depth({car.x, car.y, 0}) < 5) continue;
        Vec base[4];
        // A 1.8 m by 4.4 m box centred on the car, 1.4 m high with a flat top. With no ridge,
        // turning the corners only changes which wall is drawn first.
        FootprintCorners(car.x, car.y, car.angle, 0.9, -2.2, 4.4, base);
        TurnCorners(base);
        pieces.push_back({distance, [&painter, base, colour, distance] {
                              painter.Building(base, 1.4, 0.0, colour, Shade(colour, 0.9f), distance, false);
                          }});
    }
    // std::sort is not stable, so pieces at equal distances may draw in any order.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.distance > b.distance; });
    for (const Piece& piece : pieces) piece.draw();
}
