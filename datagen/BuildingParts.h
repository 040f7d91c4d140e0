// The parts buildings are made of: rows of wall bays, gable and flat
// roofs, chimneys and plinths. Footprints are rectangles centred on the origin, the
// front facing -y, walls standing on z = 0.
#pragma once

#include <vector>

#include "datagen/FacadeAtlas.h"
#include "datagen/Mesh.h"

// One wall face split into equal bays, each mapped onto its cell; from and to run
// counter-clockwise around the footprint seen from above, so the face looks outwards.
void AddWallRow(Mesh& mesh, Vec3 from, Vec3 to, float height, const std::vector<FacadeCell>& bays);

// The four corners of a width x depth footprint at height z, counter-clockwise from
// the front left.
std::vector<Vec3> Corners(float width, float depth, float z);

struct GableRoof {
    float length;    // along the ridge
    float span;      // across the ridge, wall to wall
    float eaveZ;     // where the slopes meet the walls
    float rise;      // ridge above the eaves
    float overhang;  // beyond the walls; 0 for none
    bool ridgeAlongY;
    FacadeCell frontGable; // the gable at the -x end (before turning): Gable or Attic
};
// How much of a building a level of detail keeps.
enum class Detail { Far, Middle, Near };
// Slopes and gable triangles; near, also undersides and fascia boards. Beyond the near
// level each slope is one face.
void AddGableRoof(Mesh& mesh, const GableRoof& roof, Detail detail);
// The roof deck of a flat roof, split into roof cells near by and one face beyond; near,
// with a parapet.
void AddFlatRoof(Mesh& mesh, float width, float depth, float z, Detail detail);
void AddChimney(Mesh& mesh, float x, float y, float bottomZ, float topZ);
void AddPlinth(Mesh& mesh, float width, float depth, float height);
// Every vertex of the level turned by a quarter turn about z: (x, y) -> (-y, x).
void TurnQuarter(ModelLevel& level, int firstVertex);
