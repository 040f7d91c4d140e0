// "aplinka.3DO": the surroundings drawn around the eye before everything else, without
// depth: a sky dome, a ring of forest and hills on the horizon and fields below it. It
// moves with the camera and is seen from inside, so every face looks inwards.
#include <algorithm>
#include <cmath>

#include "datagen/Generator.h"
#include "datagen/Mesh.h"
#include "datagen/Paint.h"
#include "datagen/Palette.h"
#include "datagen/TgaWriter.h"

namespace {

const float pi = 3.14159265358979f;
const int atlasSize = 512;
const float domeRadius = 1500.0f, ringRadius = 1400.0f, ringTop = 150.0f, groundZ = -3.0f;
// Texture bands, v from the bottom: fields, horizon ring, sky.
const UvRect fields = {0.0f, 0.004f, 1.0f, 0.246f};
const UvRect horizon = {0.0f, 0.254f, 1.0f, 0.496f};
const UvRect sky = {0.0f, 0.504f, 1.0f, 0.996f};

float RingElevation(float t) { return std::atan2(groundZ + t * (ringTop - groundZ), ringRadius) * 180.0f / pi; }

// Image row y of a band whose v runs from v0 (bottom) to v1.
float BandFraction(int y, const UvRect& band) { return ((1.0f - (y + 0.5f) / atlasSize) - band.v0) / (band.v1 - band.v0); }

void PaintSky(Image& image) {
    for (int y = 0; y < atlasSize; ++y) {
        const float t = BandFraction(y, sky);
        if (t < -0.02f || t > 1.02f) continue;
        for (int x = 0; x < atlasSize; ++x) {
            Rgba c = SkyColour(t * 90.0f);
            const float cloud = ValueNoise(x, y * 3.0f, 40.0f, 11) * 0.7f + ValueNoise(x, y * 3.0f, 12.0f, 12) * 0.3f;
            const float cover = std::fmax(0.0f, cloud - 0.58f) * 3.0f * std::fmin(1.0f, t * 6.0f);
            image.Set(x, y, Mix(c, {250, 250, 252, 255}, std::fmin(0.85f, cover)));
        }
    }
}

void PaintHorizon(Image& image) {
    for (int x = 0; x < atlasSize; ++x) {
        const float hills = 0.35f + 0.35f * ValueNoise(x, 0, 90.0f, 21);
        const float trees = hills + 0.10f + 0.06f * ValueNoise(x, 0, 5.0f, 22) + 0.04f * Hash01(x, 0, 23);
        for (int y = 0; y < atlasSize; ++y) {
            const float t = BandFraction(y, horizon);
            if (t < -0.02f || t > 1.02f) continue;
            // One gradient serves the dome and the sky behind the hills, so they meet unseen.
            Rgba c = SkyColour(RingElevation(t));
            if (t < trees) c = Mix(palette::forestLight, palette::forestDark, Hash01(x, y, 24) * 0.5f);
            if (t < hills) c = Mix(palette::hillLight, palette::hillDark, ValueNoise(x, y, 8.0f, 25));
            // Far things take on the colour of the air.
            image.Set(x, y, Mix(c, palette::haze, 0.35f));
        }
    }
}

// The ground beyond the town's edge and below the horizon: the town's own grass, in
// meadow patches, fading into the haze towards the hills.
void PaintFields(Image& image) {
    for (int y = 0; y < atlasSize; ++y) {
        const float t = BandFraction(y, fields);
        if (t < -0.02f || t > 1.02f) continue;
        for (int x = 0; x < atlasSize; ++x) {
            // The band repeats around the ring: blended with its copy one width on, it
            // meets itself without a seam.
            const float w = static_cast<float>(x) / atlasSize;
            const Rgba meadow = Shade(Mix(MeadowColour(x, y, 48.0f, 31), MeadowColour(x - atlasSize, y, 48.0f, 31), w),
                                      0.92f + 0.16f * Hash01(x % atlasSize, y, 33));
            // Round the centre the ring's fan crowds the whole band's width together:
            // plain grass there, so no stripes show under the eye.
            const Rgba c = Mix(Mix(palette::grassDark, palette::grassLight, 0.5f), meadow, std::min(1.0f, t * 3));
            image.Set(x, y, Mix(c, palette::haze, 0.45f * t * t));
        }
    }
}

void AddDome(Mesh& mesh, int segments, int rings) {
    const int first = mesh.VertexCount();
    for (int r = 0; r <= rings; ++r) {
        const float e = 0.5f * pi * r / rings;
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * pi * i / segments;
            const Vec3 p = {std::cos(e) * std::cos(a), std::cos(e) * std::sin(a), std::sin(e)};
            mesh.AddVertex(p * domeRadius, p * -1.0f, sky.U(2.0f * i / segments), sky.V(static_cast<float>(r) / rings));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < segments; ++i) {
            const int a = first + r * row + i;
            mesh.AddTriangle(a, a + row + 1, a + 1);
            if (r < rings - 1) mesh.AddTriangle(a, a + row, a + row + 1);
        }
}

void AddHorizonRing(Mesh& mesh, int segments) {
    const int first = mesh.VertexCount();
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * pi * i / segments;
        const Vec3 n = {-std::cos(a), -std::sin(a), 0.0f};
        const float u = horizon.U(4.0f * i / segments);
        mesh.AddVertex({ringRadius * std::cos(a), ringRadius * std::sin(a), groundZ}, n, u, horizon.v0);
        mesh.AddVertex({ringRadius * std::cos(a), ringRadius * std::sin(a), ringTop}, n, u, horizon.v1);
    }
    for (int i = 0; i < segments; ++i) {
        const int a = first + 2 * i;
        mesh.AddTriangle(a, a + 1, a + 3);
        mesh.AddTriangle(a, a + 3, a + 2);
    }
}

void AddFields(Mesh& mesh, int segments, int rings) {
    const int first = mesh.VertexCount();
    for (int r = 0; r <= rings; ++r) {
        // The outer rim reaches past the ring's corners, so no gap opens between them.
        const float reach = ringRadius / std::cos(pi / segments);
        const float radius = reach * (r == 0 ? 0.0f : std::pow(static_cast<float>(r) / rings, 0.7f));
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * pi * i / segments;
            mesh.AddVertex({radius * std::cos(a), radius * std::sin(a), groundZ}, {0, 0, 1}, fields.U(8.0f * i / segments),
                           fields.V(static_cast<float>(r) / rings));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < segments; ++i) {
            const int a = first + r * row + i;
            mesh.AddTriangle(a, a + row, a + row + 1);
            if (r > 0) mesh.AddTriangle(a, a + row + 1, a + 1);
        }
}

void GenerateEnvironment(const std::string& datasetDir) {
    MakeFolder(datasetDir + "modeliai/");
    MakeFolder(datasetDir + "teksturos/");
    Image image(atlasSize, atlasSize, SkyColour(0));
    PaintSky(image);
    PaintHorizon(image);
    PaintFields(image);
    WriteTga(datasetDir + "teksturos/aplinka.tga", image, 24);

    ModelFile model;
    model.texture = "aplinka.tga";
    model.radius = domeRadius;
    model.shadowX0 = model.shadowY0 = -domeRadius;
    model.shadowX1 = model.shadowY1 = domeRadius;
    const int segments[] = {24, 16, 8}, rings[] = {6, 4, 2};
    for (int lod = 0; lod < 3; ++lod) {
        Mesh mesh(model.levels[lod]);
        AddDome(mesh, segments[lod], rings[lod]);
        AddHorizonRing(mesh, 2 * segments[lod]);
        AddFields(mesh, segments[lod], lod == 2 ? 1 : 3);
    }
    WriteModel(datasetDir + "modeliai/aplinka.3DO", model);
}

} // namespace

REGISTER_GENERATOR(environment_model, GenerateEnvironment);
