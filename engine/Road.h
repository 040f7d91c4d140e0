// The map's road records, as the turn geometry reads them. A road is a straight,
// directed lane; its line record is derived when the map loads.
#pragma once

struct KRoad {
    float x1, y1; // start
    float x2, y2; // end
    float heading; // direction of travel in degrees, 0 along +y, counter-clockwise
};

struct KRoadLine {
    float slope, intercept;         // the road's own line, y = slope * x + intercept
    float perpSlope, perpIntercept; // the perpendicular through the road's end point
};
