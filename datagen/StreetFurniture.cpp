#include <cmath>

#include "datagen/Mesh.h"
#include "datagen/Paint.h"
#include "datagen/SceneryParts.h"
#include "datagen/TgaWriter.h"

namespace {

const int atlasSize = 256;
UvRect Metal() { return AtlasCell(0, 0, 2, 2, atlasSize); }
UvRect Glass() { return AtlasCell(1, 0, 2, 2, atlasSize); }
UvRect Stone() { return AtlasCell(0, 1, 2, 2, atlasSize); }
UvRect Planks() { return AtlasCell(1, 1, 2, 2, atlasSize); }

void PaintStreetAtlas(const std::string& path) {
    Image image(atlasSize, atlasSize);
    FillGrain(image, 0, 128, 128, 256, {60, 72, 66, 255}, 0.10f, 1); // painted steel
    FillGradient(image, 128, 128, 256, 256, {255, 250, 225, 255}, {235, 215, 160, 255});
    FillGrain(image, 0, 0, 128, 128, {105, 100, 95, 255}, 0.05f, 2); // field stones in mortar
    for (int i = 0; i < 70; ++i) {
        const float x = Hash01(i, 0, 3) * 128, y = Hash01(i, 1, 3) * 128, r = 7 + 6 * Hash01(i, 2, 3);
        const float tone = 0.8f + 0.5f * Hash01(i, 3, 3);
        FillDisc(image, x, y, r, Shade({140, 132, 120, 255}, tone));
        FillDisc(image, x - r * 0.3f, y - r * 0.3f, r * 0.45f, Shade({160, 152, 140, 255}, tone));
    }
    // Weathered boards side by side, grain along v, each a little lighter or darker than
    // its neighbours and parted by a dark seam: a fence board shows them as pickets.
    const int boardWidth = 16;
    for (int x = 128; x < 256; ++x)
        for (int y = 0; y < 128; ++y) {
            const int board = (x - 128) / boardWidth;
            const float grain = ValueNoise(x * 4.0f, y * 0.5f, 8.0f, 4);
            const bool seam = (x - 128) % boardWidth < 2;
            const float tone = (0.8f + 0.35f * grain) * (0.9f + 0.2f * Hash01(board, 0, 5)) * (seam ? 0.45f : 1.0f);
            image.Set(x, y, Shade({150, 110, 70, 255}, tone));
        }
    WriteTga(path, image, 24);
}

ModelFile FurnitureModel(float x0, float x1, float y0, float y1) {
    ModelFile model;
    model.texture = "gatves.tga";
    model.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    model.radius = OutlineReach(model) + 0.01f;
    model.shadowX0 = x0;
    model.shadowX1 = x1;
    model.shadowY0 = y0;
    model.shadowY1 = y1;
    return model;
}

// The arm and the head seen from the side, one face each way: beyond the near level
// the arm is thinner than a pixel.
void AddLampProfile(Mesh& mesh) {
    const Vec3 profile[] = {{0.0f, 0, 5.95f}, {1.7f, 0, 5.8f}, {1.7f, 0, 6.03f}, {0.0f, 0, 6.03f}};
    mesh.AddQuad(profile[0], profile[1], profile[2], profile[3], Metal());
    mesh.AddQuad(profile[1], profile[0], profile[3], profile[2], Metal());
}

void WriteLamp(const std::string& path) {
    ModelFile model = FurnitureModel(-0.2f, 0.2f, -0.2f, 0.2f);
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        // Beyond the near level the pole has no foot and ends at the arm's top.
        if (lod == 0) {
            mesh.AddFrustum({0, 0, 0}, 0.18f, 0.11f, 0.7f, 6, Metal());
            mesh.AddFrustum({0, 0, 0.7f}, 0.09f, 0.06f, 5.4f, 6, Metal());
        } else {
            mesh.AddFrustum({0, 0, 0}, 0.09f, 0.06f, 6.03f, lod == 1 ? 5 : 3, Metal());
        }
        if (lod != 0) {
            AddLampProfile(mesh);
        } else {
            mesh.AddBox({0.0f, -0.04f, 5.95f}, {1.2f, 0.04f, 6.03f}, Metal(), Metal());
            mesh.AddBox({1.0f, -0.2f, 5.8f}, {1.7f, 0.2f, 6.0f}, Metal(), Metal());
        }
        // The glowing glass under the lamp head faces down.
        mesh.AddQuad({1.05f, 0.16f, 5.79f}, {1.65f, 0.16f, 5.79f}, {1.65f, -0.16f, 5.79f}, {1.05f, -0.16f, 5.79f}, Glass());
    }
    WriteModel(path, model);
}

void WriteWall(const std::string& path) {
    ModelFile model = FurnitureModel(-5.0f, 5.0f, -0.35f, 0.35f);
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        const int bays = lod == 0 ? 4 : 1;
        for (int i = 0; i < bays; ++i) {
            const float x0 = -4.65f + 9.3f * i / bays, x1 = -4.65f + 9.3f * (i + 1) / bays;
            mesh.AddBox({x0, -0.25f, 0}, {x1, 0.25f, 1.8f}, Stone(), Stone());
        }
        // The cap and the pillars stand out by a few centimetres: beyond 130 m, less
        // than a pixel, while the town's edge wall lines every view out of town.
        if (lod != 0) continue;
        mesh.AddBox({-4.65f, -0.32f, 1.8f}, {4.65f, 0.32f, 1.9f}, Stone(), Stone());
        for (float x : {-5.0f, 4.3f}) mesh.AddBox({x, -0.35f, 0}, {x + 0.7f, 0.35f, 2.1f}, Stone(), Stone());
    }
    WriteModel(path, model);
}

// A board between the posts, both faces split into `sections` so that the planks
// painted on it keep their width; its ends hide in the posts.
void AddFenceBoard(Mesh& mesh, int sections) {
    const float x0 = -4.93f, x1 = 4.93f, y = 0.05f, z0 = 0.05f, z1 = 1.05f;
    for (int i = 0; i < sections; ++i) {
        const float a = x0 + (x1 - x0) * i / sections, b = x0 + (x1 - x0) * (i + 1) / sections;
        mesh.AddQuad({a, -y, z0}, {b, -y, z0}, {b, -y, z1}, {a, -y, z1}, Planks());
        mesh.AddQuad({b, y, z0}, {a, y, z0}, {a, y, z1}, {b, y, z1}, Planks());
    }
    mesh.AddQuad({x0, -y, z1}, {x1, -y, z1}, {x1, y, z1}, {x0, y, z1}, Planks());
}

void WriteFence(const std::string& path) {
    ModelFile model = FurnitureModel(-5.0f, 5.0f, -0.1f, 0.1f);
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        // Beyond 130 m the posts are thinner than a pixel: the fence is one slab.
        if (lod != 0) {
            mesh.AddBox({-5.0f, -0.05f, 0.0f}, {5.0f, 0.05f, 1.1f}, Planks(), Planks());
            continue;
        }
        for (float x : {-5.0f, 0.0f, 5.0f}) mesh.AddBox({x - 0.07f, -0.07f, 0}, {x + 0.07f, 0.07f, 1.25f}, Planks(), Planks());
        // The pickets are painted on the board: the game draws without alpha test, so
        // gaps between them could not be see-through anyway.
        AddFenceBoard(mesh, 4);
    }
    WriteModel(path, model);
}

} // namespace

void WriteStreetFurniture(const std::string& modelDir, const std::string& textureDir) {
    PaintStreetAtlas(textureDir + "gatves.tga");
    WriteLamp(modelDir + "zibintas.3DO");
    WriteWall(modelDir + "siena.3DO");
    WriteFence(modelDir + "tvora.3DO");
}
