// The two missions in misijos/: their 2:1 pictures (directly in the folder, which is
// not searched recursively) and their descriptions, the first line being the title.
#include <cmath>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TextWriter.h"
#include "datagen/TgaWriter.h"

namespace {

const int width = 256;
const int height = 128;
const float horizon = 70;

// A summer street: sky, a row of low gabled houses with windows, and a road running
// into the distance.
void PaintTownStreet(Image& image) {
    FillVertical(image, {110, 160, 222, 255}, {206, 226, 240, 255});
    const Rgba walls[] = {{226, 196, 150, 255}, {236, 228, 210, 255}, {196, 132, 104, 255}, {214, 220, 196, 255}};
    for (int i = 0; i < 6; ++i) {
        const float x0 = i * 44.0f - 6, x1 = x0 + 40;
        const float top = horizon - 22 - (i % 3) * 5;
        FillRoundRect(image, x0, top, x1, horizon + 2, 0.5f, walls[i % 4]);
        FillTriangle(image, x0 - 3, top + 0.5f, x1 + 3, top + 0.5f, (x0 + x1) / 2, top - 14, {150, 64, 48, 255});
        for (int w = 0; w < 3; ++w)
            FillRoundRect(image, x0 + 5 + w * 12, top + 6, x0 + 11 + w * 12, top + 13, 0.5f, {70, 96, 120, 255});
    }
    image.FillRect(0, static_cast<int>(horizon), width, height, {92, 136, 60, 255});
    for (int y = static_cast<int>(horizon); y < height; ++y) {
        const float along = (y - horizon) / (height - horizon);
        image.FillRect(static_cast<int>(98 - 92 * along), y, static_cast<int>(158 + 92 * along), y + 1,
                       {78, 78, 82, 255});
    }
    for (int d = 0; d < 5; ++d) {
        const float y0 = horizon + 4 + d * d * 2.4f, y1 = y0 + 2 + d * 1.6f;
        const float x = 128;
        FillTriangle(image, x - 0.6f - d * 0.4f, y0, x + 0.6f + d * 0.4f, y0, x, y1, {236, 236, 226, 255});
        StrokeLine(image, x, y0, x, y1, 1 + d * 0.6f, {236, 236, 226, 255});
    }
}

// Mission 1: the street with the target zone ahead and a 60-second clock.
Image ReachTheZonePicture() {
    Image image(width, height);
    PaintTownStreet(image);
    FillRing(image, 128, 92, 0, 13, {255, 196, 40, 150});
    FillRing(image, 128, 92, 10, 13, {255, 170, 20, 255});
    FillRing(image, 214, 30, 0, 22, {250, 250, 246, 235});
    FillRing(image, 214, 30, 19, 22, {40, 44, 52, 255});
    StrokeLine(image, 214, 30, 214, 15, 3, {40, 44, 52, 255});
    StrokeLine(image, 214, 30, 224, 36, 3, {200, 40, 36, 255});
    FillRoundRect(image, 194, 55, 234, 70, 6, {40, 44, 52, 220});
    PaintText(image, "60 s", 214, 62, 12, {255, 255, 255, 255});
    return image;
}

// Mission 2: an open country road through fields and trees, the town behind.
Image FreeDrivingPicture() {
    Image image(width, height);
    PaintTownStreet(image);
    for (int i = 0; i < 9; ++i) {
        const float x = 10 + i * 30.0f + (i % 2) * 6;
        const float y = horizon + 4 + (i % 3) * 2;
        StrokeLine(image, x, y, x, y - 10, 3, {96, 70, 46, 255});
        FillRing(image, x, y - 16, 0, 9 + (i % 2) * 2, Shade({62, 122, 50, 255}, 0.85f + (i % 3) * 0.1f));
    }
    FillRoundRect(image, 150, 96, 194, 112, 5, {196, 36, 40, 255});
    FillRoundRect(image, 158, 88, 184, 100, 4, {176, 30, 36, 255});
    FillRoundRect(image, 162, 90, 181, 98, 2, {150, 190, 220, 255});
    FillRing(image, 160, 112, 0, 5, {30, 30, 32, 255});
    FillRing(image, 185, 112, 0, 5, {30, 30, 32, 255});
    return image;
}

void GenerateMissionFiles(const std::string& datasetDir) {
    const std::string dir = datasetDir + "misijos/";
    MakeFolder(dir + "m01");
    MakeFolder(dir + "m02");
    WriteTga(dir + "m01.tga", ReachTheZonePicture(), 24);
    WriteTga(dir + "m02.tga", FreeDrivingPicture(), 24);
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
