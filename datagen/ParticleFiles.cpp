// The particle list particlai/particlai.txt with the smoke textures it names: exhaust
// smoke, wheel smoke and the dark smoke of a wrecked engine.
#include <cmath>
#include <string>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/TextWriter.h"
#include "datagen/TgaWriter.h"

namespace {

const int puffSize = 64;

// A soft, billowy puff: opaque in the middle, fading to nothing well inside the edge
// so the quad's corners never show.
Image SmokePuff(Rgba colour, float opacity, int seed) {
    Image image(puffSize, puffSize, {colour.r, colour.g, colour.b, 0});
    const float centre = (puffSize - 1) / 2.0f;
    for (int y = 0; y < puffSize; ++y) {
        for (int x = 0; x < puffSize; ++x) {
            const float billow = ValueNoise(static_cast<float>(x), static_cast<float>(y), 12.0f, seed);
            const float d = std::hypot(x - centre, y - centre) / centre + 0.25f * (billow - 0.5f);
            const float falloff = d >= 1.0f ? 0.0f : std::pow(1.0f - d * d, 1.6f);
            Rgba& pixel = image.At(x, y);
            pixel = Shade(colour, 0.85f + 0.3f * billow);
            pixel.a = static_cast<uint8_t>(std::lround(255.0f * opacity * falloff));
        }
    }
    return image;
}

void GenerateParticleFiles(const std::string& datasetDir) {
    const std::string dir = datasetDir + "particlai/";
    MakeFolder(dir);
    WriteTga(dir + "dumai.tga", SmokePuff({150, 150, 155, 255}, 0.55f, 81), 32);
    WriteTga(dir + "dulkes.tga", SmokePuff({225, 225, 225, 255}, 0.6f, 82), 32);
    WriteTga(dir + "juodi_dumai.tga", SmokePuff({45, 42, 40, 255}, 0.8f, 83), 32);
    // Streams all: burst particles would keep flying and growing for ever. The wheel
    // smoke moves by its spread alone (its owner sets the directed part to 0). No line
    // end after the last row, which the reader would take for an empty row.
    WriteCp1257Text(dir + "particlai.txt",
                    {"vardas tekstura kiekis dydis greitis pagreitis sklaida gyvavimas sprogimas",
                     "duslius dumai.tga 24 0.5 1.5 0.2 0.5 1.2 0",
                     "ratas dulkes.tga 20 0.8 1 0.3 1.4 1.0 0",
                     "variklis juodi_dumai.tga 30 0.9 0.8 0.5 0.6 2.5 0"},
                    false);
}

} // namespace

REGISTER_GENERATOR(particles, GenerateParticleFiles);
