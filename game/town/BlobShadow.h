// The blob shadow under a car: a textured rectangle on the ground in the car's frame.
#pragma once

// rect is the body model's shadow rectangle in file order x0, x1, y1, y0; it faces up
// (and so survives back-face culling) when x0 < x1 and y0 < y1.
void DrawBlobShadowQuad(const float rect[4]);
