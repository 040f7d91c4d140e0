// One car description: the models and textures a car is drawn with and the numbers
// its physics runs on. Every car of the game, the player's, traffic and parked cars,
// is built from one.
#pragma once

#include <cstdint>

class KCarDesc {
public:
    static const int nameSize = 32; // a name holds at most 31 characters
    static const int mostGears = 6; // forward gears; gearMax holds reverse too

    float mass;                    // only the ratio of two cars' masses is used
    float accel;                   // m/s^2 once loaded; the 0-100 km/h time while reading
    float maxRpm;                  // thousands per minute
    float gearMax[mostGears + 1];  // top speed per gear in m/s: [0] reverse, [1..gearCount]
    int32_t gearCount;             // forward gears
    uint32_t texture;              // body texture id, 0 when missing
    uint32_t shadowTexture;        // blob-shadow texture id, 0 when missing
    char name[nameSize];
    char bodyModelName[nameSize];  // model file names as the model list knows them
    char wheelModelName[nameSize];
    char textureName[nameSize];
    int32_t bodyModel;             // model-list indices, 0 when missing
    int32_t wheelModel;

    // Reads a description file; shows the reason in an error box and returns false for
    // a file that cannot be read as a description. The shadow texture is looked up at once.
    bool Read(const char* path);
    // Looks up the body and wheel models and the body texture by name.
    void ResolveNames();
};
