// Pictures of the generated town for the menus and the missions: the town seen from
// straight above (the minimap's drawing, at any scale) and from a point in the air.
#pragma once

#include "datagen/Image.h"

// The minimap's square of the town at size x size pixels, drawn once per size.
const Image& TownFromAbove(int size);
// width x height pixels of TownFromAbove(size) centred on the world point (x, y).
Image TownAround(int size, double x, double y, int width, int height);

struct AirCamera {
    double x, y, z; // world position, metres
    double heading; // degrees, 0 along +y, counter-clockwise
    double pitch;   // degrees below the horizon
    double fovY;    // vertical field of view, degrees
};

struct Vec {
    double x, y, z;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Where a camera in the air puts world points in a picture of width x height pixels.
class AirProjection {
public:
    AirProjection(const AirCamera& camera, int width, int height);
    // The ray through a picture point (pixels, row 0 at the top).
    Vec Ray(double px, double py) const;
    // A world point's picture position; false when it lies behind the camera.
    bool Project(Vec p, float& px, float& py) const;
    // How far a point lies in front of the camera, along its view.
    double Depth(Vec p) const;
    // Pixels per metre at that depth.
    double Scale(double depth) const { return focal / depth; }
    const AirCamera& Camera() const { return camera; }

private:
    AirCamera camera;
    Vec forward, right, up;
    double focal;
    int width, height;
};

// How strongly the air's haze covers a thing at that distance, 0..1.
float HazeAt(double distance);

// The town below a camera in the air, the sky above its horizon: the ground as the
// town from above shows it at aerialSize pixels (grass beyond it), its buildings, trees
// and parked cars as simple solids, all hazed with distance.
Image TownFromTheAir(const AirCamera& camera, int width, int height, int aerialSize);

// Resampled to another size (bilinear).
Image Resized(const Image& image, int width, int height);
