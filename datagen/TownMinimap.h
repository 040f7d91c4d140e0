// The minimap picture "GUI/zemelapis.tga": the map seen from above, drawn in software
// from the map's own ground triangles and objects for exactly the square that the
// heads-up display lays it over (x -2159..-431, y -1435..293), north at the top.
#pragma once

#include "datagen/Image.h"
#include "datagen/MapFile.h"

// `size` pixels square; drawn at twice the size and averaged down, for smooth edges.
Image DrawMinimap(const MapFile& map, int size);
