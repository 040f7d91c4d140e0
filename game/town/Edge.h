// One edge of a closed outline in the ground plane, in world coordinates. Edge j runs
// from its own start point to the start of edge j + 1 (the last one back to edge 0);
// the line is kept in slope-intercept form, so no stored edge may be vertical.
#pragma once

struct KEdge {
    float x, y;      // start point
    float slope;     // of the line to the next edge's start point
    float intercept; // y = slope * x + intercept
};
