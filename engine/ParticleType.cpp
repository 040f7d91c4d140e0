/*
 * Gives a particle type an empty name and zero values before its row is read.
 */
#include "engine/ParticleType.h"

KParticleType::KParticleType()
    : name{}, texture(0), count(0), size(0.0f), speed(0.0f), accel(0.0f), spread(0.0f), lifetime(0.0f),
      burst(false) {}
