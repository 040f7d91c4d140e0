// The texture of a building: in its lower half a 4 x 4 atlas of square cells, each one
// bay of one storey (about 3 m x 3 m) or one patch of roof, chimney or trim, painted in
// the building's colours; near by every face maps onto one whole cell. The upper half
// holds the building's whole sides, so that away from the eye each wall is one face.
#pragma once

#include <string>
#include <vector>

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

const int facadeAtlasSize = 512; // wide; twice as tall

// One side of a building: its storeys from the ground up, each its bays left to right.
using Elevation = std::vector<std::vector<FacadeCell>>;
// The four sides of a building, front, right, back and left, are painted side by side
// in the upper half, each bay a quarter of its cell's size: from 130 m on a bay is a
// few pixels. False when they would not fit.
bool ElevationsFit(const std::vector<Elevation>& sides);

Image PaintFacadeAtlas(const FacadePalette& palette, int seed, const std::vector<Elevation>& sides);
UvRect FacadeUv(FacadeCell cell);
// Where side `side` of `sides` is painted.
UvRect ElevationUv(const std::vector<Elevation>& sides, int side);

// Where a window sits inside its cell, as fractions of the cell (left, right, bottom, top);
// its sill is painted just under it.
struct CellOpening {
    float left, right, bottom, top;
};
CellOpening WindowOpening();
