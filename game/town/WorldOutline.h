// A model's ground outline placed in the world as edges: one rule for the placed
// objects, the parked cars, the traffic and the player's car.
#pragma once

#include "game/town/Edge.h"

// The n outline points turned by angle degrees (counter-clockwise) and moved to (x, y),
// written as n edges, the last one closing the outline. An edge whose end points share
// x has no slope, so its start is moved 0.01 along x.
void PlaceOutline(const float (*points)[2], int n, float x, float y, float angle, KEdge* edges);
