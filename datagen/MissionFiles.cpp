// The two missions in misijos/: their 2:1 pictures, drawn from the generated town
// (directly in the folder, which is not searched recursively), and their descriptions,
// the first line being the title.
#include <algorithm>
#include <cmath>

#include "datagen/AerialViews.h"
#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/Palette.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TextWriter.h"
#include "datagen/TgaWriter.h"
#include "datagen/TownGrid.h"

namespace {

// 2:1, as the tiles (240 x 120) and the details view (500 x 250) show them.
const int width = 512;
const int height = 256;

// The edges darkened a little, as a photograph's, so the picture holds together.
void Vignette(Image& image, float strength) {
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const float dx = (x + 0.5f) / image.Width() * 2 - 1, dy = (y + 0.5f) / image.Height() * 2 - 1;
            const float fall = std::min(1.0f, (dx * dx + dy * dy) / 2);
            image.At(x, y) = Shade(image.At(x, y), 1.0f - strength * fall);
        }
}

// A round badge with a word in it, in the corner of a picture.
void PaintBadge(Image& image, float cx, float cy, float radius, const char* text, int letterSize) {
    FillRing(image, cx + 3, cy + 4, 0, radius, {0, 0, 0, 90});
    FillRing(image, cx, cy, 0, radius, palette::white);
    FillRing(image, cx, cy, radius - 6, radius - 1, palette::zoneRed);
    PaintText(image, text, cx, cy, letterSize, palette::ink);
}

// Mission 1: the street of the target seen from above as the minimap shows the town,
// the target ringed as the map marks it, and the 60-second clock.
Image TargetStreetPicture() {
    const float metresPerPixel = static_cast<float>((minimapRight - minimapLeft) / 2048);
    Image image = TownAround(2048, missionZone.x, missionZone.y, width, height);
    Vignette(image, 0.35f);
    const float cx = width / 2.0f, cy = height / 2.0f, zone = 15.0f / metresPerPixel;
    for (int ring = 3; ring >= 1; --ring)
        FillRing(image, cx, cy, zone * (1 + ring * 0.55f) - 2, zone * (1 + ring * 0.55f), {255, 60, 50, static_cast<uint8_t>(60 + 40 * (3 - ring))});
    FillRing(image, cx, cy, 0, zone, {230, 40, 36, 150});
    FillRing(image, cx, cy, zone - 3, zone, palette::zoneRed);
    // A pin standing on the target.
    StrokeLine(image, cx, cy, cx, cy - 46, 4, {60, 60, 66, 255});
    FillRing(image, cx + 2, cy - 54, 0, 14, {0, 0, 0, 80});
    FillRing(image, cx, cy - 56, 0, 14, palette::zoneRed);
    FillRing(image, cx - 4, cy - 60, 0, 4, {255, 200, 190, 255});
    PaintBadge(image, width - 52.0f, 52.0f, 40.0f, "60 s", 22);
    return image;
}

// Mission 2: the whole town from the air, open to drive around.
Image FreeTownPicture() {
    const AirCamera camera = {-1150.0, -1500.0, 180.0, 25.0, 22.0, 45.0};
    Image image = Resized(TownFromTheAir(camera, 2 * width, 2 * height, 2048), width, height);
    Vignette(image, 0.3f);
    PaintBadge(image, width - 52.0f, 52.0f, 40.0f, "\u221e", 44);
    return image;
}

void GenerateMissionFiles(const std::string& datasetDir) {
    const std::string dir = datasetDir + "misijos/";
    MakeFolder(dir + "m01");
    MakeFolder(dir + "m02");
    WriteTga(dir + "m01.tga", TargetStreetPicture(), 24);
    WriteTga(dir + "m02.tga", FreeTownPicture(), 24);
    WriteCp1257Text(dir + "m01/apr.txt", {
                                             "Skubus siuntinys",
                                             "Miesto pašte laukia skubus siuntinys.",
                                             "Nuvažiuok iki pažymėtos vietos per 60 sekundžių.",
                                             "Tikslo vieta pažymėta žemėlapyje (klavišas M).",
                                             "Saugokis sankryžose: kiti vairuotojai neskuba.",
                                             "Nespėsi laiku - misija nepavyks.",
                                         });
    WriteCp1257Text(dir + "m02/apr.txt", {
                                             "Laisvas važiavimas",
                                             "Jokio laikrodžio ir jokio tikslo.",
                                             "Važinėk miesto gatvėmis kiek tik nori,",
                                             "pažink sankryžas ir išbandyk automobilį.",
                                             "Esc - pauzė, iš jos grįši į meniu.",
                                         });
}

} // namespace

REGISTER_GENERATOR(missions, GenerateMissionFiles);
