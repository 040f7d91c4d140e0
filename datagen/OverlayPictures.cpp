// The overlays in GUI/: the pause atlas of each language and the lock and done marks
// laid over mission tiles.
#include <string>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TgaWriter.h"

namespace {

const Rgba white = {255, 255, 255, 255};
const Rgba amber = {255, 190, 60, 255};

struct PauseWords {
    const char* code;
    const char* title;
    const char* resume;
    const char* leave;
};

const PauseWords pauseWords[] = {
    {"LT", "PAUZĖ", "Tęsti važiavimą", "Į pagrindinį meniu"},
    {"LV", "PAUZE", "Turpināt braukt", "Uz galveno izvēlni"},
    {"EN", "PAUSED", "Continue driving", "Back to main menu"},
};

// The panel's region (t 0.2..0.9) is drawn over the screen rectangle 350..700 x
// 270..450; this gives the picture row of a screen height inside it.
float PanelRow(const Image& image, float screenY) {
    const float t = 0.2f + (screenY - 270) / 180 * 0.7f;
    return (1 - t) * image.Height();
}

// A dimming patch (s 0.01..0.09, t 0.91..0.99), the panel with its title and the two
// items beside the cursor boxes (y 385..435 and 295..345), and the cursor (s 0..0.27,
// t 0..0.2), an arrow pointing at the item.
Image PauseAtlas(const PauseWords& words) {
    Image image(512, 512, {0, 0, 0, 0});
    const PixelRect dim = RegionOf(image, 0.0f, 0.1f, 0.9f, 1.0f);
    image.FillRect(dim.x0, dim.y0, dim.x1, dim.y1, {0, 0, 0, 150});

    const PixelRect panel = RegionOf(image, 0.001f, 0.999f, 0.2f, 0.9f);
    FillRoundRect(image, panel.x0 + 2, panel.y0 + 2, panel.x1 - 2, panel.y1 - 2, 26, {236, 240, 246, 255});
    FillRoundRect(image, panel.x0 + 10, panel.y0 + 10, panel.x1 - 10, panel.y1 - 10, 20, {30, 46, 76, 245});
    PaintText(image, words.title, 256, PanelRow(image, 445) + 18, 30, amber);
    const float textX = 256 + 16; // a little right of centre, clear of the cursor
    PaintText(image, words.resume, textX, PanelRow(image, 410), 34, white);
    PaintText(image, words.leave, textX, PanelRow(image, 320), 34, white);

    const PixelRect cursor = RegionOf(image, 0.0f, 0.27f, 0.0f, 0.2f);
    const float midY = (cursor.y0 + cursor.y1) / 2.0f;
    FillTriangle(image, cursor.x0 + 40, cursor.y0 + 14, cursor.x0 + 40, cursor.y1 - 14, cursor.x1 - 8, midY, amber);
    FillRoundRect(image, cursor.x0 + 8, midY - 12, cursor.x0 + 46, midY + 12, 4, amber);
    return image;
}

// Both marks fill the middle and keep their outer tenths empty: the tile stretches
// those tenths, mirrored, over its side strips.
Image LockMark() {
    Image image(128, 128, {0, 0, 0, 0});
    FillRing(image, 64, 46, 19, 29, {210, 214, 222, 255});
    image.FillRect(30, 46, 99, 60, {0, 0, 0, 0});
    FillRoundRect(image, 28, 52, 100, 110, 10, {232, 176, 48, 255});
    FillRing(image, 64, 76, 0, 9, {60, 40, 20, 255});
    FillTriangle(image, 58, 78, 70, 78, 64, 98, {60, 40, 20, 255});
    return image;
}

Image DoneMark() {
    Image image(128, 128, {0, 0, 0, 0});
    FillRing(image, 64, 64, 0, 50, {46, 160, 72, 255});
    FillRing(image, 64, 64, 44, 50, white);
    StrokeLine(image, 40, 66, 58, 84, 12, white);
    StrokeLine(image, 58, 84, 90, 46, 12, white);
    return image;
}

void GenerateOverlayPictures(const std::string& datasetDir) {
    const std::string dir = datasetDir + "GUI/";
    MakeFolder(dir);
    for (const PauseWords& words : pauseWords)
        WriteTga(dir + "pauze_" + words.code + ".tga", PauseAtlas(words), 32);
    WriteTga(dir + "spyna.tga", LockMark(), 32);
    WriteTga(dir + "pereita.tga", DoneMark(), 32);
}

} // namespace

REGISTER_GENERATOR(overlay_pictures, GenerateOverlayPictures);
