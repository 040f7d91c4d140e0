// Simple shapes drawn around the origin of the current modelview matrix, in immediate
// mode. The caller places them with the matrix and chooses texture, colour and blending.
// Flat shapes lie in the xy plane, counter-clockwise seen from +z. Circular shapes take
// n >= 1 segments.
#pragma once

void DrawSquare(float size);
void DrawRectangle(float width, float height);
void DrawSquareOutline(float size);
void DrawCircle(float radius, int n);
void DrawDisc(float radius, int n);
void DrawRing(float innerRadius, float outerRadius, int n);
// Red, green and blue axes of half-length size with 2n ticks each; leaves the colour blue.
void DrawAxes(float size, int n);
// Cubes of side size centred on the origin; the matrix is the same after as before.
void DrawTexturedCube(float size);
// The x faces red, the y faces green, the z faces blue.
void DrawColouredCube(float size);
void DrawWireCube(float size);
