/*
 * Renders pictures of the town from above and from a camera in the air. The minimap drawing,
 * cached per size, serves as the ground's texture. TownFromTheAir casts four rays per pixel. Each
 * ray meets the ground plane z = 0, the ring of hills and forest at ringDistance, or the sky with
 * clouds, and everything is hazed by distance. DrawSolidsFromTheAir then paints the solids with
 * the same AirProjection, so solids and ground line up.
 */
#include "datagen/AerialViews.h"

#include "datagen/AerialSolids.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "datagen/MapFile.h"
#include "datagen/Paint.h"
#include "datagen/Palette.h"
#include "datagen/TownGrid.h"
#include "datagen/TownMap.h"
#include "datagen/TownMinimap.h"

namespace {

const double pi = 3.14159265358979323846;
const double degree = pi / 180.0;
// The side of the minimap's square in world metres.
const double squareSide = minimapRight - minimapLeft;

const MapFile& Town() {
    // Built on first use and kept for the rest of the run.
    static const MapFile town = BuildTownMap();
    return town;
}


// Bilinear, with the picture's edge pixels held beyond it.
Rgba Sample(const Image& image, double px, double py) {
    // Subtracting 0.5 turns pixel-edge coordinates into pixel-centre ones. Clamping holds the edge
    // pixels beyond the picture. Example: px 0.3 becomes 0, so x0 is 0 and fx is 0.
    px = std::min(std::max(px - 0.5, 0.0), image.Width() - 1.0);
    py = std::min(std::max(py - 0.5, 0.0), image.Height() - 1.0);
    const int x0 = static_cast<int>(px), y0 = static_cast<int>(py);
    const int x1 = std::min(x0 + 1, image.Width() - 1), y1 = std::min(y0 + 1, image.Height() - 1);
    const float fx = static_cast<float>(px - x0), fy = static_cast<float>(py - y0);
    const Rgba top = Mix(image.At(x0, y0), image.At(x1, y0), fx);
    const Rgba bottom = Mix(image.At(x0, y1), image.At(x1, y1), fx);
    return Mix(top, bottom, fy);
}

// The ground at a world point: the town inside its square, meadow around it.
Rgba GroundAt(const Image& aerial, double x, double y) {
    // Aerial pixels per metre. The y term is flipped because picture rows run down while world y
    // runs up the picture.
    const double scale = aerial.Width() / squareSide;
    const double px = (x - minimapLeft) * scale, py = (minimapTop - y) * scale;
    const Rgba meadow = MeadowColour(static_cast<float>(x), static_cast<float>(y), 60.0f, 71);
    if (px < 0 || py < 0 || px >= aerial.Width() || py >= aerial.Height()) return meadow;
    // The square's rim fades into the meadow, so no hard edge shows.
    const double rim = std::min({px, py, aerial.Width() - px, aerial.Height() - py}) / scale;
    return Mix(meadow, Sample(aerial, px, py), static_cast<float>(std::min(1.0, rim / 40.0)));
}

// The forest and hills around the horizon, as the environment's ring shows them: a
// height above the ground for each direction.
const double ringDistance = 3500.0;
// Azimuth is scaled by 700 so the noise varies along the ring.
double HillHeight(double azimuth) { return 45.0 + 60.0 * ValueNoise(static_cast<float>(azimuth * 700), 0, 90.0f, 21); }
double TreeTop(double azimuth) {
    return HillHeight(azimuth) + 18.0 + 10.0 * ValueNoise(static_cast<float>(azimuth * 700), 0, 5.0f, 22);
}

// The ring where the ray meets it, when it does (below its tree tops there).
bool RingAt(Vec ray, double cameraZ, Rgba& colour) {
    const double level = std::hypot(ray.x, ray.y);
    if (level < 1e-9) return false;
    // The ray's height where it has gone ringDistance horizontally.
    const double heightThere = cameraZ + ringDistance * ray.z / level;
    // Adding pi moves the atan2 result into 0 to 2pi.
    const double azimuth = std::atan2(ray.y, ray.x) + pi;
    // A ray passing above the tree tops, or meeting the ring below ground, misses it.
    if (heightThere > TreeTop(azimuth) || heightThere < 0) return false;
    const float grain = Hash01(static_cast<int>(azimuth * 3000), static_cast<int>(heightThere * 4), 24);
    colour = heightThere < HillHeight(azimuth) ? Mix(palette::hillLight, palette::hillDark, grain)
                                                : Mix(palette::forestLight, palette::forestDark, grain * 0.5f);
    colour = Mix(colour, palette::haze, 0.45f);
    return true;
}

Rgba SkyAt(Vec direction) {
    const double level = std::hypot(direction.x, direction.y);
    const float elevation = static_cast<float>(std::atan2(direction.z, level) / degree);
    const Rgba sky = SkyColour(elevation);
    // Clouds on a plane high above, thinning towards the horizon.
    const double t = 1.0 / std::max(direction.z, 0.02);
    const float cx = static_cast<float>(direction.x * t * 300), cy = static_cast<float>(direction.y * t * 300);
    const float cloud = ValueNoise(cx, cy, 900.0f, 11) * 0.7f + ValueNoise(cx, cy, 260.0f, 12) * 0.3f;
    // Only noise above 0.55 makes cloud, faded out below 4° of elevation and capped at 80% white.
    const float cover = std::max(0.0f, cloud - 0.55f) * 2.5f * std::min(1.0f, elevation / 4.0f);
    return Mix(sky, {250, 250, 252, 255}, std::min(0.8f, cover));
}

// The ground (the forest on the horizon beyond it) or the sky along a ray from the camera.
Rgba SeenAlong(const Image& aerial, const AirCamera& camera, Vec ray) {
    const bool down = ray.z < -1e-4;
    // The ray parameter where it meets z = 0. Rays are not unit length, so the distance travelled
    // is t times the ray's length. Level and upward rays get infinity, so they are tested against
    // the ring first.
    const double t = down ? -camera.z / ray.z : INFINITY;
    Rgba ring;
    if (t * std::hypot(ray.x, ray.y) > ringDistance && RingAt(ray, camera.z, ring)) return ring;
    if (!down) return SkyAt(ray);
    const Rgba ground = GroundAt(aerial, camera.x + ray.x * t, camera.y + ray.y * t);
    return Mix(ground, palette::haze, HazeAt(t * std::sqrt(Dot(ray, ray))));
}

} // namespace

AirProjection::AirProjection(const AirCamera& camera, int width, int height)
    : camera(camera), width(width), height(height) {
    // Heading 0 looks along +y and pitch tilts the view down. right stays horizontal and up =
    // right × forward.
    const double h = camera.heading * degree, p = camera.pitch * degree;
    forward = {-std::sin(h) * std::cos(p), std::cos(h) * std::cos(p), -std::sin(p)};
    right = {std::cos(h), std::sin(h), 0.0};
    up = Cross(right, forward);
    // Focal length in pixels. Example: height 600 and fovY 60° give 300 / tan 30° ≈ 520.
    focal = height / 2.0 / std::tan(camera.fovY * degree / 2);
}

Vec AirProjection::Ray(double px, double py) const {
    // Not normalised; its forward component is always 1.
    return forward + right * ((px - width / 2.0) / focal) + up * ((height / 2.0 - py) / focal);
}

double AirProjection::Depth(Vec p) const { return Dot(p - Vec{camera.x, camera.y, camera.z}, forward); }

bool AirProjection::Project(Vec p, float& px, float& py) const {
    const Vec d = p - Vec{camera.x, camera.y, camera.z};
    const double depth = Dot(d, forward);
    // Points less than 1 m ahead are rejected, which also keeps the division well away from zero.
    if (depth < 1.0) return false;
    px = static_cast<float>(width / 2.0 + Dot(d, right) / depth * focal);
    py = static_cast<float>(height / 2.0 - Dot(d, up) / depth * focal);
    return true;
}

// Example: at 2500 m, 1 - e^(-2500/6000) ≈ 0.34.
float HazeAt(double distance) { return static_cast<float>(1.0 - std::exp(-distance / 6000.0)); }

const Image& TownFromAbove(int size) {
    // References returned stay valid because std::map never moves its elements.
    static std::map<int, Image> drawn;
    auto found = drawn.find(size);
    if (found == drawn.end()) found = drawn.emplace(size, DrawMinimap(Town(), size)).first;
    return found->second;
}

Image TownAround(int size, double x, double y, int width, int height) {
    const Image& aerial = TownFromAbove(size);
    // The output uses the aerial's own scale, with row 0 at the top, so world y falls as py grows.
    const double metresPerPixel = squareSide / size;
    Image picture(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            picture.At(px, py) = GroundAt(aerial, x + (px + 0.5 - width / 2.0) * metresPerPixel,
                                          y - (py + 0.5 - height / 2.0) * metresPerPixel);
    return picture;
}

Image TownFromTheAir(const AirCamera& camera, int width, int height, int aerialSize) {
    const Image& aerial = TownFromAbove(aerialSize);
    const AirProjection view(camera, width, height);
    Image picture(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            int r = 0, g = 0, b = 0;
            // Samples at quarter offsets, averaged with integer division that truncates.
            for (int k = 0; k < 4; ++k) { // 2 x 2 samples a pixel
                const Rgba c = SeenAlong(aerial, camera, view.Ray(px + 0.25 + 0.5 * (k % 2), py + 0.25 + 0.5 * (k / 2)));
                r += c.r, g += c.g, b += c.b;
            }
            picture.At(px, py) = {static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4), static_cast<uint8_t>(b / 4),
                                  255};
        }
    DrawSolidsFromTheAir(picture, Town(), view);
    return picture;
}

Image Resized(const Image& image, int width, int height) {
    Image resized(width, height);
    const double sx = static_cast<double>(image.Width()) / width, sy = static_cast<double>(image.Height()) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) resized.At(x, y) = Sample(image, (x + 0.5) * sx, (y + 0.5) * sy);
    return resized;
}
