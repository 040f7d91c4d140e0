// The overlays in GUI/: the pause atlas of each language and the lock and done marks
// laid over mission tiles.
#include <string>

#include "datagen/Generator.h"
#include "datagen/Paint.h"
#include "datagen/Palette.h"
#include "datagen/PictureTools.h"
#include "datagen/TextPainter.h"
#include "datagen/TgaWriter.h"

namespace {

const Rgba white = palette::white;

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

// The panel's region (s 0.001..0.999, t 0.2..0.9) is drawn over the screen rectangle
// 350..700 x 270..450, squeezed sideways: letters are painted that much wider.
const float panelLetterWidth = 1.36f;

// The picture row of a screen height inside the panel.
float PanelRow(const Image& image, float screenY) {
    const float t = 0.2f + (screenY - 270) / 180 * 0.7f;
    return (1 - t) * image.Height();
}

// An item as a button across the panel, centred on the cursor's height.
void PaintPanelItem(Image& image, const PixelRect& panel, float screenY, const char* text) {
    const float row = PanelRow(image, screenY);
    FillRoundRect(image, panel.x0 + 30, row - 34, panel.x1 - 30, row + 34, 16, {255, 255, 255, 28});
    PaintText(image, text, (panel.x0 + panel.x1) / 2.0f, row, 30, palette::white, true, panelLetterWidth);
}

// A dimming patch (s 0.01..0.09, t 0.91..0.99), the panel with the two items beside
// the cursor boxes (y 385..435 and 295..345) and its title under them, and the cursor
// (s 0..0.27, t 0..0.2), an arrow pointing at the item.
Image PauseAtlas(const PauseWords& words) {
    Image image(512, 512, {0, 0, 0, 0});
    const PixelRect dim = RegionOf(image, 0.0f, 0.1f, 0.9f, 1.0f);
    image.FillRect(dim.x0, dim.y0, dim.x1, dim.y1, {8, 12, 24, 165});

    const PixelRect panel = RegionOf(image, 0.001f, 0.999f, 0.2f, 0.9f);
    FillRoundRect(image, panel.x0 + 2, panel.y0 + 2, panel.x1 - 2, panel.y1 - 2, 30, {236, 240, 246, 255});
    FillRoundRect(image, panel.x0 + 9, panel.y0 + 9, panel.x1 - 9, panel.y1 - 9, 24, {30, 46, 76, 240});
    PaintPanelItem(image, panel, 410, words.resume);
    PaintPanelItem(image, panel, 320, words.leave);
    // The title on the panel's foot, behind a pause sign.
    const float titleRow = PanelRow(image, 284);
    const float titleWidth = static_cast<float>(TextWidth(words.title, 28, true, panelLetterWidth));
    const float signX = 256 - titleWidth / 2 - 22;
    image.FillRect(static_cast<int>(signX - 9), static_cast<int>(titleRow - 11), static_cast<int>(signX - 3),
                   static_cast<int>(titleRow + 11), palette::amber);
    image.FillRect(static_cast<int>(signX + 3), static_cast<int>(titleRow - 11), static_cast<int>(signX + 9),
                   static_cast<int>(titleRow + 11), palette::amber);
    PaintText(image, words.title, 256 + 6, titleRow, 28, palette::amber, true, panelLetterWidth);

    const PixelRect cursor = RegionOf(image, 0.0f, 0.27f, 0.0f, 0.2f);
    const float midY = (cursor.y0 + cursor.y1) / 2.0f;
    FillTriangle(image, cursor.x0 + 58, cursor.y0 + 10, cursor.x0 + 58, cursor.y1 - 10, cursor.x1 - 6, midY,
                 {60, 40, 10, 160});
    FillTriangle(image, cursor.x0 + 54, cursor.y0 + 14, cursor.x0 + 54, cursor.y1 - 14, cursor.x1 - 12, midY,
                 palette::amber);
    FillRoundRect(image, cursor.x0 + 10, midY - 13, cursor.x0 + 60, midY + 13, 6, palette::amber);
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
