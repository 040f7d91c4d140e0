/*
 * Paints one texture atlas of four 128-pixel cells and builds three tree models that all name it
 * as their texture. Each model has three levels of detail, with fewer faces as the index grows.
 * TreeModel sets the shared collision outline and shadow square. Each writer then fills
 * model.levels[lod] through a Mesh and writes the model once all three are filled.
 */
#include <cmath>

#include "datagen/Mesh.h"
#include "datagen/Paint.h"
#include "datagen/SceneryParts.h"
#include "datagen/TgaWriter.h"

namespace {

const int atlasSize = 256;
// The cells match the painted quadrants: bark at x 0..127, y 128..255; leaves at x 128..255, y
// 128..255; needles at x 0..127, y 0..127; birch bark at x 128..255, y 0..127.
UvRect Bark() { return AtlasCell(0, 0, 2, 2, atlasSize); }
UvRect Leaves() { return AtlasCell(1, 0, 2, 2, atlasSize); }
UvRect Needles() { return AtlasCell(0, 1, 2, 2, atlasSize); }
UvRect BirchBark() { return AtlasCell(1, 1, 2, 2, atlasSize); }

// Blends dark to light by smooth noise at 0.6 weight and a per-pixel hash at 0.4, then scatters 90
// brighter discs of radius 1.5 + 2.5 × a hash over the cell.
void PaintFoliage(Image& image, int x0, int y0, Rgba dark, Rgba light, int seed) {
    for (int y = y0; y < y0 + 128; ++y)
        for (int x = x0; x < x0 + 128; ++x) {
            const float n = 0.6f * ValueNoise(x, y, 6.0f, seed) + 0.4f * Hash01(x, y, seed);
            image.Set(x, y, Mix(dark, light, n));
        }
    for (int i = 0; i < 90; ++i) // highlights of clumps of leaves
        FillDisc(image, x0 + Hash01(i, 0, seed) * 128, y0 + Hash01(i, 1, seed) * 128, 1.5f + 2.5f * Hash01(i, 2, seed),
                 Shade(light, 1.15f));
}

void PaintTreeAtlas(const std::string& path) {
    Image image(atlasSize, atlasSize);
    // The lower half of the picture is v 0..0.5: bark (0, 0) and leaves (1, 0); the upper
    // half holds needles (0, 1) and birch bark (1, 1).
    for (int y = 128; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            // The sine along x, bent by noise, gives wavy stripes about 9 pixels apart; with
            // stripes and hash both in 0..1 the brightness factor stays within 0.7 to 1.1 of the
            // base brown.
            const float stripes = 0.5f + 0.5f * std::sin(x * 0.7f + 3.0f * ValueNoise(x, y, 12.0f, 3));
            image.Set(x, y, Shade({95, 70, 50, 255}, 0.7f + 0.4f * stripes * (0.7f + 0.3f * Hash01(x, y, 4))));
        }
    PaintFoliage(image, 128, 128, {35, 80, 30, 255}, {105, 160, 60, 255}, 5);
    PaintFoliage(image, 0, 0, {20, 55, 40, 255}, {55, 105, 70, 255}, 6);
    image.FillRect(128, 0, 256, 128, {225, 222, 210, 255});
    for (int i = 0; i < 40; ++i) { // the black marks of birch bark
        const int x = 128 + static_cast<int>(Hash01(i, 0, 7) * 120), y = static_cast<int>(Hash01(i, 1, 7) * 124);
        image.FillRect(x, y, x + 4 + static_cast<int>(Hash01(i, 2, 7) * 10), y + 2 + static_cast<int>(Hash01(i, 3, 7) * 3),
                       {40, 38, 35, 255});
    }
    WriteTga(path, image, 24);
}

// The collision outline is a hexagon of the trunk's radius, and radius sits 0.01 outside it; the
// shadow is a square of side twice the crown radius, 6 m for the leafy tree.
ModelFile TreeModel(float trunkRadius, float crownRadius) {
    ModelFile model;
    model.texture = "medziai.tga";
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * i / n;
        model.outline.push_back({trunkRadius * std::cos(a), trunkRadius * std::sin(a)});
    }
    model.radius = trunkRadius + 0.01f;
    model.shadowX0 = model.shadowY0 = -crownRadius;
    model.shadowX1 = model.shadowY1 = crownRadius;
    return model;
}

// A trunk is a cone with the tree's foot, its tip hidden in the crown so that it needs no
// cap: six sides near by, three far away.
void AddTrunk(Mesh& mesh, float radius, float tipZ, int sides, UvRect bark) { mesh.AddFrustum({0, 0, 0}, radius, 0.0f, tipZ, sides, bark); }

// The crown centred at 5.3 with vertical radius 2.4 spans 2.9..7.7 m, so the cone tips at 6 and 7
// m and the middle level's frustum top at 3.6 m all end inside it.
void WriteLeafyTree(const std::string& path) {
    ModelFile model = TreeModel(0.25f, 3.0f);
    const int segments[] = {7, 6, 4}, rings[] = {5, 4, 3};
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        if (lod == 0) AddTrunk(mesh, 0.25f, 6.0f, 6, Bark());
        else if (lod == 2) AddTrunk(mesh, 0.25f, 7.0f, 3, Bark());
        else mesh.AddFrustum({0, 0, 0}, 0.25f, 0.15f, 3.6f, 4, Bark());
        mesh.AddEllipsoid({0, 0, 5.3f}, {2.7f, 2.6f, 2.4f}, segments[lod], rings[lod], Leaves());
        // The lumps that make the crown uneven are worth their faces only near by.
        if (lod != 0) continue;
        mesh.AddEllipsoid({1.1f, 0.6f, 4.3f}, {1.8f, 1.7f, 1.5f}, segments[lod] - 2, rings[lod] - 1, Leaves());
        mesh.AddEllipsoid({-1.0f, -0.6f, 6.4f}, {1.6f, 1.6f, 1.4f}, 5, 3, Leaves());
    }
    WriteModel(path, model);
}

void WriteSpruce(const std::string& path) {
    ModelFile model = TreeModel(0.2f, 2.5f);
    const int tiers[] = {4, 3, 1}, segments[] = {8, 6, 5};
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        if (lod == 2) AddTrunk(mesh, 0.2f, 4.0f, 3, Bark());
        else mesh.AddFrustum({0, 0, 0}, 0.2f, 0.1f, 2.0f, 5, Bark());
        for (int t = 0; t < tiers[lod]; ++t) {
            // The guard avoids dividing by zero for a single tier. With four tiers, k is 0, 1/3,
            // 2/3 and 1, giving bases 1.2 to 6.4 m, radii 2.5 down to 0.9 and heights 4.6 down to
            // 3.4, with the top tip at 9.8 m. The single far tier runs from 1.2 to 11 m.
            const float k = tiers[lod] == 1 ? 0.0f : static_cast<float>(t) / (tiers[lod] - 1);
            const float base = 1.2f + k * 5.2f, radius = 2.5f - 1.6f * k, height = tiers[lod] == 1 ? 9.8f : 4.6f - 1.2f * k;
            mesh.AddFrustum({0, 0, base}, radius, 0.0f, height, segments[lod], Needles());
            // The underside of each tier, seen from below near by; from afar the eye
            // is never under it.
            if (lod == 2) continue;
            // The underside is a fan: a centre vertex and segments + 1 rim vertices, the last
            // repeating the first so the final triangle has a rim vertex to close on; u alternates
            // 0 and 1 around the rim.
            const int centre = mesh.VertexCount();
            mesh.AddVertex({0, 0, base}, {0, 0, -1}, Needles().U(0.5f), Needles().V(0.5f));
            for (int i = 0; i <= segments[lod]; ++i) {
                const float a = 6.2831853f * i / segments[lod];
                mesh.AddVertex({radius * std::cos(a), radius * std::sin(a), base}, {0, 0, -1}, Needles().U(i % 2), Needles().v0);
            }
            for (int i = 0; i < segments[lod]; ++i) mesh.AddTriangle(centre, centre + 2 + i, centre + 1 + i);
        }
    }
    WriteModel(path, model);
}

void WriteBirch(const std::string& path) {
    ModelFile model = TreeModel(0.15f, 2.2f);
    const int segments[] = {7, 6, 4}, rings[] = {5, 4, 3};
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        // The crown centred at 6.3 with vertical radius 2.8 spans 3.5..9.1 m: the 8.5 m cone tips
        // and the 5.5 m frustum top end inside it.
        if (lod == 0) AddTrunk(mesh, 0.15f, 8.5f, 6, BirchBark());
        else if (lod == 2) AddTrunk(mesh, 0.15f, 8.5f, 3, BirchBark());
        else mesh.AddFrustum({0, 0, 0}, 0.15f, 0.08f, 5.5f, 4, BirchBark());
        mesh.AddEllipsoid({0, 0, 6.3f}, {1.9f, 1.9f, 2.8f}, segments[lod], rings[lod], Leaves());
        if (lod == 0) mesh.AddEllipsoid({0.6f, 0.3f, 4.6f}, {1.3f, 1.2f, 1.3f}, 5, 4, Leaves());
    }
    WriteModel(path, model);
}

} // namespace

// The directories are joined by plain concatenation, so each must end with its separator; the
// models name medziai.tga, the file painted here.
void WriteTrees(const std::string& modelDir, const std::string& textureDir) {
    PaintTreeAtlas(textureDir + "medziai.tga");
    WriteLeafyTree(modelDir + "medis1.3DO");
    WriteSpruce(modelDir + "medis2.3DO");
    WriteBirch(modelDir + "berzas.3DO");
}
