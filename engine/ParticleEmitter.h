// Camera-facing smoke quads flying from an origin towards a target with random
// spread: one burst of all particles, or a stream in which each particle is reborn at
// the origin when its life ends.
#pragma once

#include <GL/gl.h>

#include "engine/ParticleType.h"

struct KParticle {
    float vx, vy, vz; // velocity
    float az;         // coefficient of t squared on the height
    float x0, y0, z0; // the origin at the last rebirth
    float spawnTime;  // emitter time of the next rebirth
    float rotation;   // degrees about the view axis
};

class KParticleEmitter {
public:
    const float* origin; // x, y, z, owned by the owner and read at every rebirth
    const float* target;
    int count;
    float size;
    float speed;
    float speedScale; // extra factor on the directed part of new velocities
    float accel;
    float spread;
    float lifetime;
    float time; // seconds since Create
    float age;  // age of the particle being drawn
    KParticle* particles;
    GLuint texture;
    GLuint quadList;
    bool burst;
    bool running;
    bool created;
    bool* alive; // per particle: drawn or not (stream mode)

    KParticleEmitter();

    void Create(const KParticleType* type, const float* origin, const float* target);
    void Start();
    void Stop();
    // Advances the emitter by frameTime and draws it, facing the camera.
    void UpdateAndDraw();
    void Destroy();
    void Respawn(int i);
    // New velocities, rotations and start points for every particle, without speedScale.
    void Restart();

private:
    void Launch(int i, float directedScale);
    void SpaceStreamSpawns();
    void BuildQuadList();
    void UpdateStream();
    void DrawParticle(const KParticle& particle, float t) const;
};
