/*
 * Paints one building's texture, 512 pixels wide and 1024 tall. The sixteen detail cells, each 128
 * pixels square, fill the lower half in FacadeCell order. Each side's elevation is then rebuilt in
 * the upper half by box-shrinking those painted cells into 32-pixel bays. PackSides lays the sides
 * out in shelf rows, and ElevationsFit, ElevationUv and PaintFacadeAtlas each recompute that
 * packing, so a side's UV matches its paint only when all three get the same list. The cells must
 * be painted before the shrink copies read them.
 */
#include "datagen/FacadeAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "datagen/Paint.h"
#include "datagen/PixelFont.h"

namespace {

// 128 pixels: four cells across the width, four rows of them in the lower half.
const int cellSize = facadeAtlasSize / 4;
const int atlasHeight = 2 * facadeAtlasSize;
const int bayPixels = cellSize / 4;               // of a bay in an elevation
// 16 bays of 32 pixels each way, so the upper half holds at most 16 bays across and 16 storeys up.
const int regionBays = facadeAtlasSize / bayPixels; // the upper half, in bays each way
const Rgba glassTop = {70, 92, 112, 255};
const Rgba glassBottom = {30, 42, 56, 255};

// Pixel frame of one cell. X measures from its left edge and Y from its bottom edge, both as
// fractions of the cell truncated to whole pixels; for example, Y(0.78) is y0 + 128 - 99 = y0 +
// 29.
struct Cell {
    int x0, y0; // top left pixel
    int X(float s) const { return x0 + static_cast<int>(s * cellSize); }
    int Y(float fromBottom) const { return y0 + cellSize - static_cast<int>(fromBottom * cellSize); }
};

// Rows count up from the bottom of the image: index 0 (Window) lands at column 0, pixel row 896,
// and index 15 at column 3, pixel row 512, so the cells occupy only the lower half.
Cell CellAt(FacadeCell cell) {
    const int index = static_cast<int>(cell);
    const int column = index % 4, row = index / 4;
    return {column * cellSize, (7 - row) * cellSize};
}

// Lower left bay of each side in the upper half, counted in bays from its lower left
// corner: the sides in rows from left to right, a new row when one is full.
struct Place {
    int bay, storey;
};
// Shelf packing: a side goes right of the previous one unless it would pass bay 16, and then a new
// row starts above the tallest side of the current row. rowsUsed is the total height in storeys.
// For example, four sides of 6 bays by 3 storeys sit at bays 0 and 6 of storey 0, then bays 0 and
// 6 of storey 3, giving rowsUsed 6.
std::vector<Place> PackSides(const std::vector<Elevation>& sides, int& rowsUsed) {
    std::vector<Place> places;
    int x = 0, y = 0, rowHeight = 0;
    for (const Elevation& side : sides) {
        // The width is taken from the ground storey; a side with no storeys counts as zero bays.
        const int bays = side.empty() ? 0 : static_cast<int>(side[0].size()), storeys = static_cast<int>(side.size());
        if (x + bays > regionBays) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += bays;
        rowHeight = std::max(rowHeight, storeys);
    }
    rowsUsed = y + rowHeight;
    return places;
}

// Top left pixel of a bay of the upper half, counted from its lower left corner.
int BayX(int bay) { return bay * bayPixels; }
// Storey 0 is the bottom bay row, pixel rows 480 to 511, just above the cells; storey 15 reaches
// pixel row 0.
int BayY(int storey) { return facadeAtlasSize - (storey + 1) * bayPixels; }

// A painted cell shrunk into a bay, each pixel the mean of the texels it covers.
void CopyShrunk(Image& image, const Cell& from, int x0, int y0) {
    // k is 4, so each bay pixel averages a 4 x 4 block of the cell, and every copied pixel is made
    // opaque.
    const int k = cellSize / bayPixels;
    for (int y = 0; y < bayPixels; ++y)
        for (int x = 0; x < bayPixels; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const Rgba& p = image.At(from.x0 + k * x + dx, from.y0 + k * y + dy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            image.At(x0 + x, y0 + y) = {uint8_t(sum[0] / (k * k)), uint8_t(sum[1] / (k * k)), uint8_t(sum[2] / (k * k)), 255};
        }
}

// Plain walls are one grained fill. Brick walls darken the fill to mortar and lay 15 x 7 bricks on
// a 16 x 8 grid, with every other row shifted by 8 for a running bond and each brick tinted by its
// own hash.
void PaintWall(Image& image, const Cell& c, const FacadePalette& p, int seed) {
    if (!p.brickWalls) {
        FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, p.wall, 0.10f, seed);
        return;
    }
    FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, Shade(p.wall, 0.75f), 0.05f, seed);
    for (int row = 0; row < cellSize / 8; ++row)
        for (int col = -1; col < cellSize / 16 + 1; ++col) {
            const int x = c.x0 + col * 16 + (row % 2) * 8, y = c.y0 + row * 8;
            const float tint = 0.85f + 0.3f * Hash01(col, row, seed);
            for (int yy = y; yy < y + 7; ++yy)
                for (int xx = std::max(x, c.x0); xx < std::min(x + 15, c.x0 + cellSize); ++xx)
                    image.Set(xx, yy, Shade(p.wall, tint * (1.0f + 0.08f * (Hash01(xx, yy, seed) - 0.5f))));
        }
}

// A framed, glazed opening with a cross of glazing bars and a light sill.
void PaintWindow(Image& image, int x0, int y0, int x1, int y1, const FacadePalette& p, bool bars) {
    // The layers go in order: a dark surround 3 pixels out, the glass gradient, a reflection
    // streak falling at half slope, a 3-pixel trim frame drawn inward, optional bars crossing a
    // third of the way down, then a sill 5 pixels wider each side with a shadow strip under it.
    // Later layers cover earlier ones.
    image.FillRect(x0 - 3, y0 - 3, x1 + 3, y1 + 3, Shade(p.wall, 0.7f));
    FillGradient(image, x0, y0, x1, y1, glassTop, glassBottom);
    for (int i = 0; i < (x1 - x0) / 2; ++i) // a diagonal reflection streak
        for (int w = 0; w < 5; ++w) image.Set(x0 + i + w, y0 + (y1 - y0) / 3 + i / 2, Mix(glassTop, {200, 215, 230, 255}, 0.5f));
    for (int t = 0; t < 3; ++t) FrameRect(image, x0 + t, y0 + t, x1 - t, y1 - t, p.trim);
    if (bars) {
        const int mx = (x0 + x1) / 2, my = y0 + (y1 - y0) / 3;
        image.FillRect(mx - 1, y0, mx + 2, y1, p.trim);
        image.FillRect(x0, my - 1, x1, my + 2, p.trim);
    }
    image.FillRect(x0 - 5, y1, x1 + 5, y1 + 5, Shade(p.trim, 0.9f));
    image.FillRect(x0 - 5, y1 + 5, x1 + 5, y1 + 7, Shade(p.wall, 0.6f));
}

void PaintDoor(Image& image, const Cell& c, const FacadePalette& p) {
    // In a 128-pixel cell the door spans pixels 40 to 87 across and runs from row 29 down to the
    // cell's bottom edge.
    const int x0 = c.X(0.32f), x1 = c.X(0.68f), y0 = c.Y(0.78f), y1 = c.y0 + cellSize;
    image.FillRect(x0 - 5, y0 - 5, x1 + 5, y1, p.trim);
    FillGrain(image, x0, y0, x1, y1, p.door, 0.12f, 7);
    for (int x = x0 + 6; x < x1; x += 7) image.FillRect(x, y0, x + 1, y1, Shade(p.door, 0.75f));
    PaintWindow(image, x0 + 8, y0 + 8, x1 - 8, y0 + 30, p, false);
    FillDisc(image, x1 - 8, (y0 + y1) / 2 + 6, 2.5f, {200, 180, 90, 255});
    image.FillRect(x0 - 10, y1 - 5, x1 + 10, y1, Shade(p.plinth, 0.8f));
}

// Each shutter is half the window's width and sits 4 pixels out from it on either side; PaintCell
// draws them before the window, so the window's sill lies over them.
void PaintShutters(Image& image, int x0, int y0, int x1, int y1, const FacadePalette& p) {
    const int w = (x1 - x0) / 2;
    for (int side = 0; side < 2; ++side) {
        const int sx0 = side == 0 ? x0 - w - 4 : x1 + 4, sx1 = sx0 + w;
        FillGrain(image, sx0, y0, sx1, y1, p.door, 0.1f, 11 + side);
        for (int y = y0 + 3; y < y1; y += 5) image.FillRect(sx0 + 2, y, sx1 - 2, y + 1, Shade(p.door, 0.7f));
        FrameRect(image, sx0, y0, sx1, y1, Shade(p.door, 0.6f));
    }
}

void PaintShopWindow(Image& image, const Cell& c, const FacadePalette& p) {
    // In cell pixels the glass spans 7 to 120 across and 24 to 113 down. Shelves sit 18, 38 and 58
    // pixels below the top of the glass, with goods every 9 pixels coloured red, yellow or green
    // by a hash of their position.
    const int x0 = c.X(0.06f), x1 = c.X(0.94f), y0 = c.Y(0.82f), y1 = c.Y(0.12f);
    image.FillRect(x0 - 4, y0 - 4, x1 + 4, y1 + 4, p.trim);
    FillGradient(image, x0, y0, x1, y1, {95, 110, 120, 255}, {40, 45, 50, 255});
    for (int shelf = 0; shelf < 3; ++shelf) { // goods on shelves behind the glass
        const int y = y0 + 18 + shelf * 20;
        image.FillRect(x0 + 6, y, x1 - 6, y + 2, {90, 70, 50, 255});
        for (int x = x0 + 8; x < x1 - 10; x += 9) {
            const float h = Hash01(x, shelf, 3);
            const Rgba goods = h < 0.33f ? Rgba{190, 60, 50, 255} : h < 0.66f ? Rgba{220, 190, 70, 255} : Rgba{70, 140, 80, 255};
            image.FillRect(x, y - 8, x + 6, y, Shade(goods, 0.7f));
        }
    }
    image.FillRect((x0 + x1) / 2 - 2, y0, (x0 + x1) / 2 + 2, y1, p.trim);
    image.FillRect(x0 - 4, y1 + 4, x1 + 4, c.y0 + cellSize, Shade(p.plinth, 0.9f));
}

// The board uses the door colour; with a null sign only the framed board is painted.
void PaintSign(Image& image, const Cell& c, const FacadePalette& p) {
    FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, p.door, 0.06f, 5);
    FrameRect(image, c.x0 + 2, c.y0 + 2, c.x0 + cellSize - 2, c.y0 + cellSize - 2, p.trim);
    // The sign's face is four times wider than tall, so the letters are drawn tall.
    if (p.sign) DrawPixelText(image, p.sign, c.x0 + cellSize / 2, c.y0 + cellSize / 2, 2, 8, {250, 245, 230, 255});
}

// darkness scales the roof colour: 1.0 for Roof, 0.8 for RoofRidge. Tiles are 12-pixel scales in
// offset rows, and ten rows cover 120 pixels, so the last 8 rows keep the grained base. Sheet
// metal gets a light and a dark rib every 16 pixels; any other style gets 60 hashed bitumen
// patches.
void PaintTiles(Image& image, const Cell& c, const FacadePalette& p, float darkness, int seed) {
    const Rgba base = Shade(p.roof, darkness);
    FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, base, 0.08f, seed);
    if (p.roofStyle == RoofStyle::Tiles) {
        for (int row = 0; row < cellSize / 12; ++row)
            for (int col = 0; col < cellSize / 12 + 1; ++col) {
                const int x = c.x0 + col * 12 + (row % 2) * 6, y = c.y0 + row * 12;
                const float tint = 0.85f + 0.25f * Hash01(col, row, seed);
                for (int yy = 0; yy < 12; ++yy)
                    for (int xx = 0; xx < 12; ++xx) {
                        const float dx = (xx - 5.5f) / 6.0f;
                        // Darker towards a tile's sides and lower edge: at xx 0, yy 11 this gives
                        // 1 - 0.35 * 0.84 - 0.25 * 0.92, about 0.48, while near the top centre it
                        // stays about 1.0.
                        const float curve = 1.0f - 0.35f * dx * dx - 0.25f * (yy / 12.0f);
                        if (x + xx < c.x0 + cellSize) image.Set(x + xx, y + yy, Shade(base, tint * curve));
                    }
            }
    } else if (p.roofStyle == RoofStyle::SheetMetal) {
        for (int x = c.x0; x < c.x0 + cellSize; x += 16) {
            image.FillRect(x, c.y0, x + 2, c.y0 + cellSize, Shade(base, 1.25f));
            image.FillRect(x + 2, c.y0, x + 3, c.y0 + cellSize, Shade(base, 0.7f));
        }
    } else {
        for (int i = 0; i < 60; ++i) // bitumen patches
            FillDisc(image, c.x0 + Hash01(i, 1, seed) * cellSize, c.y0 + Hash01(i, 2, seed) * cellSize,
                     3 + 6 * Hash01(i, 3, seed), Shade(base, 0.85f));
    }
}

// Stones about 28 pixels across sit on a 32-pixel grid, with odd rows shifted by 16; each stone's
// right edge is clipped to the cell.
void PaintPlinth(Image& image, const Cell& c, const FacadePalette& p) {
    FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, Shade(p.plinth, 0.7f), 0.05f, 9);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const int x = c.x0 + col * 32 + (row % 2) * 16, y = c.y0 + row * 32;
            FillGrain(image, x + 2, y + 2, std::min(x + 30, c.x0 + cellSize), y + 30,
                      Shade(p.plinth, 0.85f + 0.3f * Hash01(col, row, 9)), 0.1f, 13);
        }
}

// The arch's circle, of radius 20.5 pixels, sits at the top of the opening inside a trim ring 4
// pixels wider. Below the circle's centre the glass turns from a plain blue disc into a
// blue-to-red gradient, crossed by lead lines every 10 pixels and a centre bar.
void PaintArchWindow(Image& image, const Cell& c, const FacadePalette& p) {
    PaintWall(image, c, p, 21);
    const int x0 = c.X(0.34f), x1 = c.X(0.66f), y0 = c.Y(0.78f), y1 = c.Y(0.18f);
    const float cx = (x0 + x1) / 2.0f, r = (x1 - x0) / 2.0f;
    FillDisc(image, cx, y0 + r, r + 4, p.trim);
    image.FillRect(x0 - 4, static_cast<int>(y0 + r), x1 + 4, y1 + 4, p.trim);
    FillDisc(image, cx, y0 + r, r, {60, 80, 120, 255});
    FillGradient(image, x0, static_cast<int>(y0 + r), x1, y1, {70, 100, 150, 255}, {120, 60, 70, 255});
    for (int y = y0; y < y1; y += 10) image.FillRect(x0, y, x1, y + 1, Shade(p.trim, 0.6f));
    image.FillRect(static_cast<int>(cx) - 1, y0, static_cast<int>(cx) + 1, y1, Shade(p.trim, 0.6f));
}

// The twelve hour marks at radius 30 run clockwise from the top, since image y grows downwards.
// The long hand points straight up for 26 pixels; the short one runs 18 pixels right while rising
// 9.
void PaintClock(Image& image, const Cell& c, const FacadePalette& p) {
    PaintWall(image, c, p, 23);
    const float cx = c.x0 + cellSize / 2.0f, cy = c.y0 + cellSize / 2.0f;
    FillDisc(image, cx, cy, 40, p.trim);
    FillDisc(image, cx, cy, 36, {240, 236, 220, 255});
    for (int h = 0; h < 12; ++h) {
        const float a = h * 3.14159265f / 6.0f;
        FillDisc(image, cx + 30 * std::sin(a), cy - 30 * std::cos(a), 2.5f, {30, 30, 30, 255});
    }
    for (int i = 0; i < 26; ++i) image.Set(static_cast<int>(cx), static_cast<int>(cy) - i, {20, 20, 20, 255});
    for (int i = 0; i < 18; ++i) image.Set(static_cast<int>(cx) + i, static_cast<int>(cy) - i / 2, {20, 20, 20, 255});
}

// The shared window rectangle comes to pixels 40 to 87 across and 26 to 90 down in the cell. Each
// case adds its own offset to the seed, so the cells of one building differ in grain.
void PaintCell(Image& image, FacadeCell cell, const FacadePalette& p, int seed) {
    const Cell c = CellAt(cell);
    const CellOpening w = WindowOpening();
    const int wx0 = c.X(w.left), wx1 = c.X(w.right), wy0 = c.Y(w.top), wy1 = c.Y(w.bottom);
    switch (cell) {
    case FacadeCell::Window:
        PaintWall(image, c, p, seed);
        PaintWindow(image, wx0, wy0, wx1, wy1, p, true);
        break;
    case FacadeCell::ShutterWindow:
        PaintWall(image, c, p, seed + 1);
        PaintShutters(image, wx0, wy0, wx1, wy1, p);
        PaintWindow(image, wx0, wy0, wx1, wy1, p, true);
        break;
    case FacadeCell::Door:
        PaintWall(image, c, p, seed + 2);
        PaintDoor(image, c, p);
        break;
    case FacadeCell::Wall:
    case FacadeCell::Gable:
        PaintWall(image, c, p, seed + 3);
        break;
    case FacadeCell::Attic:
        PaintWall(image, c, p, seed + 4);
        PaintWindow(image, c.X(0.40f), c.Y(0.62f), c.X(0.60f), c.Y(0.38f), p, true);
        break;
    case FacadeCell::ShopWindow:
        PaintWall(image, c, p, seed + 5);
        PaintShopWindow(image, c, p);
        break;
    case FacadeCell::Sign: PaintSign(image, c, p); break;
    case FacadeCell::Plinth: PaintPlinth(image, c, p); break;
    case FacadeCell::Roof: PaintTiles(image, c, p, 1.0f, seed + 6); break;
    case FacadeCell::RoofRidge: PaintTiles(image, c, p, 0.8f, seed + 7); break;
    // Painted from a copy of the palette, so the brick colour and style stay in this cell only.
    case FacadeCell::Brick: {
        FacadePalette brick = p;
        brick.wall = {150, 70, 50, 255};
        brick.brickWalls = true;
        PaintWall(image, c, brick, seed + 8);
        break;
    }
    case FacadeCell::Eave:
        FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, Shade(p.door, 0.8f), 0.12f, seed + 9);
        for (int y = c.y0; y < c.y0 + cellSize; y += 10) image.FillRect(c.x0, y, c.x0 + cellSize, y + 1, Shade(p.door, 0.5f));
        break;
    case FacadeCell::ArchWindow: PaintArchWindow(image, c, p); break;
    case FacadeCell::Clock: PaintClock(image, c, p); break;
    case FacadeCell::Metal:
        FillGrain(image, c.x0, c.y0, c.x0 + cellSize, c.y0 + cellSize, p.metal, 0.12f, seed + 10);
        for (int x = c.x0; x < c.x0 + cellSize; x += 12) image.FillRect(x, c.y0, x + 1, c.y0 + cellSize, Shade(p.metal, 0.75f));
        break;
    }
}

} // namespace

// Fractions are left, right, bottom and top; PaintCell places the Window and ShutterWindow glass
// at this rectangle.
CellOpening WindowOpening() { return {0.32f, 0.68f, 0.30f, 0.80f}; }

// Rejects a side with no storeys, an empty ground storey, more than 16 bays, or storeys of unequal
// width. It then checks that the packed rows stay within 16 storeys.
bool ElevationsFit(const std::vector<Elevation>& sides) {
    for (const Elevation& side : sides) {
        if (side.empty() || side[0].empty() || side[0].size() > static_cast<size_t>(regionBays)) return false;
        for (const auto& storey : side)
            if (storey.size() != side[0].size()) return false;
    }
    int rows = 0;
    PackSides(sides, rows);
    return rows <= regionBays;
}

UvRect FacadeUv(FacadeCell cell) {
    const int index = static_cast<int>(cell);
    return AtlasCell(index % 4, index / 4, 4, 8, facadeAtlasSize);
}

UvRect ElevationUv(const std::vector<Elevation>& sides, int side) {
    int rows = 0;
    // Because the packing is recomputed here, sides must be the same list that was painted, and
    // side must index a side that passes ElevationsFit.
    const Place p = PackSides(sides, rows)[static_cast<size_t>(side)];
    const int bays = static_cast<int>(sides[side][0].size()), storeys = static_cast<int>(sides[side].size());
    const float left = static_cast<float>(BayX(p.bay)), right = static_cast<float>(BayX(p.bay + bays));
    // bottom is the pixel row just below the lowest storey, and top is the first row of the
    // highest storey.
    const float bottom = static_cast<float>(BayY(p.storey) + bayPixels), top = static_cast<float>(BayY(p.storey + storeys - 1));
    // Drawn in by a texel so that filtering does not pick up the neighbouring side.
    const float w = static_cast<float>(facadeAtlasSize), h = static_cast<float>(atlasHeight);
    // v is flipped over the full 1024-pixel height. For example, 6 bays by 3 storeys at bay 0,
    // storey 0 give pixels 0 to 192 across and 416 to 512 down, so u runs from 1/512 to 191/512
    // and v from 513/1024 to 607/1024.
    return {(left + 1) / w, 1 - (bottom - 1) / h, (right - 1) / w, 1 - (top + 1) / h};
}

Image PaintFacadeAtlas(const FacadePalette& palette, int seed, const std::vector<Elevation>& sides) {
    // This fill shows wherever no side covers the upper half.
    Image image(facadeAtlasSize, atlasHeight, palette.wall);
    // All 16 cells are painted first, because the shrinking below reads them; k runs through
    // FacadeCell in order, each with its own seed.
    for (int k = 0; k < 16; ++k) PaintCell(image, static_cast<FacadeCell>(k), palette, seed + 31 * k);
    int rows = 0;
    const std::vector<Place> places = PackSides(sides, rows);
    // Each bay of each storey is shrunk from its cell into its packed place. With sides that pass
    // ElevationsFit, every bay lands inside the upper half.
    for (size_t side = 0; side < sides.size(); ++side)
        for (size_t storey = 0; storey < sides[side].size(); ++storey)
            for (size_t bay = 0; bay < sides[side][storey].size(); ++bay)
                CopyShrunk(image, CellAt(sides[side][storey][bay]), BayX(places[side].bay + static_cast<int>(bay)),
                           BayY(places[side].storey + static_cast<int>(storey)));
    return image;
}
