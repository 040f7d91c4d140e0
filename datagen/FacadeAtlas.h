// The texture of a building: a 4 x 4 atlas of square cells, each one bay of one storey
// (about 3 m x 3 m) or one patch of roof, chimney or trim, painted in the building's
// colours. Every building model maps each face onto one whole cell.
#pragma once

#include <string>

#include "datagen/Image.h"
#include "datagen/Mesh.h"

enum class FacadeCell {
    Window, Door, ShutterWindow, Wall,
    ShopWindow, Sign, Attic, Plinth,
    Roof, RoofRidge, Brick, Eave,
    Gable, ArchWindow, Clock, Metal,
};

enum class RoofStyle { Tiles, SheetMetal, Bitumen };

struct FacadePalette {
    Rgba wall;
    Rgba trim;    // window frames, sills
    Rgba door;    // doors and shutters
    Rgba roof;
    Rgba plinth;
    Rgba metal;   // steeple, gutters
    RoofStyle roofStyle;
    bool brickWalls;
    const char* sign; // shop sign text, upper case; null for none
};

const int facadeAtlasSize = 512;

Image PaintFacadeAtlas(const FacadePalette& palette, int seed);
UvRect FacadeUv(FacadeCell cell);

// Where a window sits inside its cell, as fractions of the cell (left, right, bottom, top);
// its sill is painted just under it.
struct CellOpening {
    float left, right, bottom, top;
};
CellOpening WindowOpening();
