// One kind of smoke effect: one row of the particle list.
#pragma once

#include <GL/gl.h>

class KParticleType {
public:
    static const int nameSize = 32; // a name holds at most 31 characters
    // Far above any smoke the game draws (tens of particles), far below what would
    // strain the memory of the four emitters a car makes of its types.
    static const int mostParticles = 10000;

    char name[nameSize];
    GLuint texture;
    int count;      // particles per emitter
    float size;     // half the edge of the particle quad
    float speed;    // factor on the vector from origin to target
    float accel;    // base of the coefficient of t squared on the height
    float spread;   // amplitude of the random terms
    float lifetime; // seconds a particle lives
    bool burst;     // all particles fly once together, or a continuous stream

    KParticleType();
};
