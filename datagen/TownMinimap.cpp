/*
 * Draws the minimap from the finished map. A picture twice the asked size is filled with grass
 * green, every ground triangle is painted in a flat colour for its texture, and the objects go on
 * top in two passes. The result is then averaged down 2 by 2, softening the edges. PictureFrame
 * turns world metres into pixels, with the minimap square's top-left corner at pixel (0, 0) and y
 * growing downwards.
 */
#include "datagen/TownMinimap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TownGrid.h"
#include "datagen/TownObjects.h"

namespace {

const double pi = 3.14159265358979323846;

struct PictureFrame {
    double pixelsPerMetre;
    float X(double x) const { return static_cast<float>((x - minimapLeft) * pixelsPerMetre); }
    float Y(double y) const { return static_cast<float>((minimapTop - y) * pixelsPerMetre); }
};

Rgba SurfaceColour(const std::string& texture) {
    if (texture == "asfaltas.tga") return {74, 76, 82, 255};
    if (texture == "sankryza.tga") return {92, 94, 100, 255};
    if (texture == "saligatvis.tga") return {184, 180, 170, 255};
    if (texture == "trinkeles.bmp") return {178, 140, 118, 255};
    // Any other texture, grass among them, takes the same green the picture starts with.
    return {118, 160, 76, 255};
}

// Without blending, so that neighbouring triangles meet without a seam.
void FillGroundTriangle(Image& image, const float* x, const float* y, Rgba colour, bool grainy) {
    // Twice the signed area: its sign lets the edge test accept either winding, and a flat
    // triangle draws nothing. A pixel is painted when its centre lies on the inner side of all
    // three edges or on one of them, so shared edges leave no gap.
    const float area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
    const int x1 = std::min(image.Width() - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
    const int y1 = std::min(image.Height() - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const float cx = px + 0.5f, cy = py + 0.5f;
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                const int n = (k + 1) % 3;
                inside = sign * ((x[n] - x[k]) * (cy - y[k]) - (y[n] - y[k]) * (cx - x[k])) >= 0;
            }
            // Grass is varied per pixel by Hash01 of the pixel's position; other surfaces are
            // flat.
            if (inside) image.At(px, py) = grainy ? Shade(colour, 0.94f + 0.12f * Hash01(px, py, 77)) : colour;
        }
}

void DrawGround(Image& image, const MapFile& map, const PictureFrame& f) {
    // Triangles are painted in map order, and each pixel keeps the colour of the last triangle
    // covering it.
    for (const MapTriangle& t : map.triangles) {
        const MapVertex* v[3] = {&map.vertices[t.vertex0], &map.vertices[t.vertex1], &map.vertices[t.vertex2]};
        const float x[3] = {f.X(v[0]->x), f.X(v[1]->x), f.X(v[2]->x)};
        const float y[3] = {f.Y(v[0]->y), f.Y(v[1]->y), f.Y(v[2]->y)};
        const std::string& texture = map.textureNames[t.texture];
        FillGroundTriangle(image, x, y, SurfaceColour(texture), texture == "zole.tga");
    }
}

// A footprint turned by the object's angle, as two triangles, moved by (dx, dy) pixels.
void FillFootprint(Image& image, const PictureFrame& f, const MapObject& o, const Footprint& fp, double grow,
                   float dx, float dy, Rgba colour) {
    // The footprint spans ±width/2 across and frontY to frontY + depth in the object's own frame.
    // It is grown by grow metres on every side, or shrunk when grow is negative, then turned
    // counter-clockwise by the object's angle.
    const double a = o.angle * pi / 180, c = std::cos(a), s = std::sin(a);
    float px[4], py[4];
    const double xs[4] = {-fp.width / 2 - grow, fp.width / 2 + grow, fp.width / 2 + grow, -fp.width / 2 - grow};
    const double ys[4] = {fp.frontY - grow, fp.frontY - grow, fp.frontY + fp.depth + grow, fp.frontY + fp.depth + grow};
    for (int k = 0; k < 4; ++k) {
        px[k] = f.X(o.x + xs[k] * c - ys[k] * s) + dx;
        py[k] = f.Y(o.y + xs[k] * s + ys[k] * c) + dy;
    }
    FillTriangle(image, px[0], py[0], px[1], py[1], px[2], py[2], colour);
    FillTriangle(image, px[0], py[0], px[2], py[2], px[3], py[3], colour);
}

Rgba RoofColour(const std::string& type) {
    if (type == "blokas1" || type == "blokas2") return {150, 152, 160, 255};
    if (type == "baznycia") return {226, 214, 190, 255};
    if (type == "parduotuve") return {96, 120, 150, 255};
    if (type == "namas2") return {120, 124, 132, 255};
    return {178, 84, 62, 255};
}

void DrawObjects(Image& image, const MapFile& map, const PictureFrame& f) {
    const float shadow = static_cast<float>(1.2 * f.pixelsPerMetre);
    for (const MapObject& o : map.objects) { // shadows first, under everything
        const std::string& type = map.typeNames[o.type];
        const Footprint& fp = FootprintOf(type);
        // Walls drawn here, grown 0.3 metres, lie under everything. Objects at least 6 metres wide
        // whose type does not start with medis cast a shadow of alpha 120, shifted 1.2 metres
        // right and down in the picture.
        if (type == "siena")
            FillFootprint(image, f, o, fp, 0.3, 0, 0, {70, 66, 60, 255});
        else if (fp.width >= 6 && type.rfind("medis", 0) != 0)
            FillFootprint(image, f, o, fp, 0, shadow, shadow, {40, 50, 30, 120});
    }
    for (const MapObject& o : map.objects) {
        const std::string& type = map.typeNames[o.type];
        const Footprint& fp = FootprintOf(type);
        if (type == "siena" || type == "zibintas") continue;
        if (type == "tvora") {
            FillFootprint(image, f, o, fp, 0.2, 0, 0, {140, 104, 70, 255});
        } else if (type == "medis1" || type == "medis2" || type == "berzas") {
            // A tree is three discs based on the crown's half width: a dark one pushed down and
            // right, the crown itself, and a lighter one under half the radius pushed up and left.
            const float r = static_cast<float>(fp.width / 2 * f.pixelsPerMetre);
            const Rgba crown = type == "medis2" ? Rgba{40, 86, 48, 255} : type == "berzas" ? Rgba{96, 150, 64, 255}
                                                                                         : Rgba{58, 112, 46, 255};
            FillRing(image, f.X(o.x) + r * 0.3f, f.Y(o.y) + r * 0.3f, 0, r, {30, 50, 24, 110});
            FillRing(image, f.X(o.x), f.Y(o.y), 0, r, crown);
            FillRing(image, f.X(o.x) - r * 0.3f, f.Y(o.y) - r * 0.3f, 0, r * 0.45f, Shade(crown, 1.2f));
        } else {
            FillFootprint(image, f, o, fp, 0, 0, 0, RoofColour(type));
            // The roof is drawn again, shrunk by 0.9 metres and lighter, leaving a darker rim.
            FillFootprint(image, f, o, fp, -0.9, 0, 0, Shade(RoofColour(type), 1.12f));
        }
    }
}

Image HalveSize(const Image& big) {
    Image small(big.Width() / 2, big.Height() / 2);
    for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < small.Width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                // Each small pixel averages the 2 by 2 block under it, with k % 2 stepping across
                // and k / 2 down, rounding down.
                const Rgba& p = big.At(2 * x + k % 2, 2 * y + k / 2);
                r += p.r, g += p.g, b += p.b;
            }
            small.At(x, y) = {static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4), static_cast<uint8_t>(b / 4), 255};
        }
    return small;
}

} // namespace

Image DrawMinimap(const MapFile& map, int size) {
    Image big(2 * size, 2 * size, {118, 160, 76, 255});
    // The minimap square is 1728 metres both ways, so a size of 512 gives 1024 / 1728, about 0.59
    // pixels per metre, in the doubled picture.
    const PictureFrame frame = {2.0 * size / (minimapRight - minimapLeft)};
    DrawGround(big, map, frame);
    DrawObjects(big, map, frame);
    return HalveSize(big);
}
