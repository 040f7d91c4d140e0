#include "engine/ParticleEmitter.h"

#include <cstdio>
#include <new>

#include "engine/Boxes.h"
#include "engine/Draw.h"
#include "engine/GameValues.h"
#include "platform/random.h"

namespace {

// 0 .. about 1.024 with the game-wide 15-bit generator.
float RandomFactor() {
    return static_cast<float>(GameRand() / 32000.0);
}

float Centred(float spread) {
    return (RandomFactor() - 0.5f) * spread;
}

} // namespace

KParticleEmitter::KParticleEmitter()
    : origin(nullptr), target(nullptr), count(0), size(0.0f), speed(0.0f), speedScale(0.0f), accel(0.0f),
      spread(0.0f), lifetime(0.0f), time(0.0f), age(0.0f), particles(nullptr), texture(0), quadList(0), burst(true),
      running(false), created(false), alive(nullptr) {}

void KParticleEmitter::Create(const KParticleType* type, const float* from, const float* to) {
    if (created) {
        std::fputs("  Particla bandoma sukurti antra karta!\n", stdout);
        return;
    }
    if (!type) {
        ShowError("Nerastas bazinis particlas");
        return;
    }
    size = type->size;
    texture = type->texture;
    speed = type->speed;
    count = type->count;
    accel = type->accel;
    spread = type->spread;
    lifetime = type->lifetime;
    burst = type->burst;
    origin = from;
    target = to;
    time = 0.0f;
    speedScale = 1.0f;

    // A negative count from a damaged row gives an emitter without particles.
    const int slots = count > 0 ? count : 0;
    particles = new (std::nothrow) KParticle[slots]();
    alive = new (std::nothrow) bool[slots]();
    if (!particles || !alive) {
        ShowError("Klaida kuriant particlus: neisskirta atmintis");
        delete[] particles;
        delete[] alive;
        particles = nullptr;
        alive = nullptr;
        return; // left uncreated: it neither draws nor touches the arrays
    }
    count = slots;
    if (burst) {
        for (int i = 0; i < count; ++i)
            Respawn(i);
    } else {
        SpaceStreamSpawns();
    }
    BuildQuadList();
    created = true;
}

// Particle j is first born at about j * lifetime / count seconds.
void KParticleEmitter::SpaceStreamSpawns() {
    age = 0.0f;
    for (int i = 0; i < count; ++i) {
        particles[i].spawnTime = age;
        age += lifetime / count;
    }
}

void KParticleEmitter::BuildQuadList() {
    quadList = glGenLists(1);
    glNewList(quadList, GL_COMPILE);
    DrawSquare(2.0f * size); // a textured quad of half-side size around the particle
    glEndList();
}

void KParticleEmitter::Start() {
    if (!created) {
        ShowError("Bandoma paleisti nesukurta particla!");
        return;
    }
    running = true;
}

void KParticleEmitter::Stop() {
    running = false;
}

// The random draws come in a fixed order: vx, vy, vz, az, then the rotation.
void KParticleEmitter::Launch(int i, float directedScale) {
    KParticle& particle = particles[i];
    particle.vx = Centred(spread) + (target[0] - origin[0]) * speed * directedScale;
    particle.vy = Centred(spread) + (target[1] - origin[1]) * speed * directedScale;
    particle.vz = Centred(spread) + (target[2] - origin[2]) * speed * directedScale;
    particle.az = Centred(spread) + accel;
    particle.x0 = origin[0];
    particle.y0 = origin[1];
    particle.z0 = origin[2];
}

void KParticleEmitter::Respawn(int i) {
    Launch(i, speedScale);
    particles[i].spawnTime += lifetime;
    particles[i].rotation = RandomFactor() * 360.0f;
    alive[i] = running;
}

void KParticleEmitter::Restart() {
    if (!created) return;
    for (int i = 0; i < count; ++i) {
        Launch(i, 1.0f);
        particles[i].rotation = RandomFactor() * 360.0f;
        particles[i].spawnTime = 0.0f;
    }
    if (!burst) SpaceStreamSpawns();
}

void KParticleEmitter::UpdateAndDraw() {
    if (!created) return;
    time += frameTime;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthMask(GL_FALSE);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (burst) {
        if (time > lifetime) running = false;
        for (int i = 0; i < count; ++i)
            DrawParticle(particles[i], time);
    } else {
        UpdateStream();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
}

// Only the particles whose first birth has come are looked at. Without particles or
// without a lifetime the spacing is undefined, and nothing is drawn.
void KParticleEmitter::UpdateStream() {
    if (count <= 0 || lifetime <= 0.0f) return;
    const double born = static_cast<double>(time) / (lifetime / count);
    const int last = born < count - 1 ? static_cast<int>(born) : count - 1;
    for (int j = 0; j <= last; ++j) {
        if (time >= particles[j].spawnTime) Respawn(j);
        if (!alive[j]) continue;
        age = time - (particles[j].spawnTime - lifetime);
        DrawParticle(particles[j], age);
    }
}

void KParticleEmitter::DrawParticle(const KParticle& particle, float t) const {
    const float scale = size * (size + 0.5f * t);
    glPushMatrix();
    glTranslatef(particle.x0 + particle.vx * t, particle.y0 + particle.vy * t,
                 particle.z0 + particle.vz * t + particle.az * t * t);
    glRotatef(cameraYaw, 0.0f, 0.0f, 1.0f);
    glRotatef(cameraPitch, 1.0f, 0.0f, 0.0f);
    glRotatef(particle.rotation, 0.0f, 0.0f, 1.0f);
    glScalef(scale, scale, 1.0f);
    glCallList(quadList);
    glPopMatrix();
}

// The quad's display list goes too: the player car's emitters are made again on every
// start of the game in one process, and each would leave a list behind.
void KParticleEmitter::Destroy() {
    if (!created) return;
    delete[] particles;
    delete[] alive;
    particles = nullptr;
    alive = nullptr;
    glDeleteLists(quadList, 1);
    quadList = 0;
    created = false;
}
