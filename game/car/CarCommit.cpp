// The player car's answer to a hit (damage, wreck, rebound from the obstacle's edge)
// and the per-frame commit that makes the proposed position the car's and publishes
// what the rest of the game reads.
#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "engine/Model.h"
#include "game/shared/CameraValues.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDesc.h"
#include "game/car/CollisionQuery.h"
#include "game/shared/HudValues.h"
#include "game/traffic/AiCar.h"

namespace {

// The obstacle edge's line has no direction, so wallAngle and wallAngle +- 180 name the
// same line: the angle between the facing and that line, within [-90, 90].
float AngleToEdgeLine(float heading, float edgeAngle) {
    float gap = edgeAngle - heading;
    if (std::fabs(gap) > 90.0f) gap = std::fmod(gap, 180.0f); // headings grow without bound
    while (gap > 90.0f) gap -= 180.0f;
    while (gap < -90.0f) gap += 180.0f;
    return -gap;
}

} // namespace

void KCar::OnCollision(KAiCar* aiCar) {
    if (aiCar) PushTrafficCar(*aiCar);
    if (speed > 10.0f) sounds[crashSlot].Play();
    if (hitFromBehind) return;
    TakeDamage();
    Rebound();
}

// The traffic car is stopped; one that lies ahead within 90 degrees of the direction of
// travel is shoved along it, the more the heavier this car is against it.
void KCar::PushTrafficCar(KAiCar& car) {
    if (car.active) car.RevertMove();
    const float bearing = Heading(pos[0], pos[1], car.pos[0], car.pos[1]);
    if (std::fabs(AngleDiff(travelDir, bearing)) < 90.0f) {
        const float theirMass = car.desc ? car.desc->mass : 0.0f;
        // A massless description has nothing to push against; it is not moved.
        if (theirMass > 0.0f) {
            const float shove = wheelSpeed * (desc->mass / theirMass) * frameTime / 10.0f;
            car.nextPos[0] += shove * moveDir[0];
            car.nextPos[1] += shove * moveDir[1];
        }
    }
    car.UpdateOutline();
}

void KCar::TakeDamage() {
    const float left = life - speed * speed / 200.0f;
    if (left >= 0.001f) {
        life = left;
        return;
    }
    life = 0.001f;
    SetEngine(false);
    engineSmoke.Start();
    rpm = 0.0f;
}

// Back to the last committed place, turned towards the edge's line the more the faster
// the car was, and slowed by how squarely it hit.
void KCar::Rebound() {
    const float d = AngleToEdgeLine(heading, wallAngle);
    for (int i = 0; i < 3; ++i) candPos[i] = basePos[i] = pos[i];
    heading = prevHeading;
    nextHeading = prevHeading - speed * d / (speed + 100.0f);
    if (wheelSpeed > 0.01f) {
        basePos[0] = pos[0] - fwd[0] / 100.0f;
        basePos[1] = pos[1] - fwd[1] / 100.0f;
    }
    const float n = std::trunc(std::fabs(d));
    const float slowed = speed - n * speed / 90.0f;
    speed = slowed;
    // Gripping wheels lose what the car lost: left turning at the old speed they would
    // hand it back in the next step (the ground speed follows the wheels), so the car
    // would be held against the wall, struck again every frame at its old speed and
    // never at rest. Spinning wheels are not stopped by the wall.
    if (!wheelspin) wheelSpeed = std::min(wheelSpeed, slowed);
    rpm -= slowed * rpm * n / (90.0f * desc->gearMax[gear]);
}

void KCar::Commit() {
    const float dx = candPos[0] - pos[0], dy = candPos[1] - pos[1];
    distMoved = std::sqrt(dx * dx + dy * dy);
    for (int i = 0; i < 3; ++i) pos[i] = candPos[i];
    speedKmh = speed * 3.6f;

    playerX = pos[0];
    playerY = pos[1];
    hudSpeedKmh = speedKmh;
    hudGear = static_cast<int32_t>(gear);
    hudRpm = rpm;
    hudLife = life;
    hudEngineOn = engineOn;

    PlaceAttachments();
    for (KSoundSource& source : sounds) source.Update();
    UpdateEngineSound();

    exhaust.speedScale = rpm / 7.0f;
    wheelSmokeA.speedScale = wheelSmokeB.speedScale = 0.0f;

    const float markX = (rearWheelB[0] - rearWheelA[0]) / 5.0f;
    const float markY = (rearWheelB[1] - rearWheelA[1]) / 5.0f;
    marksA.ExtendMark(rearWheelA[0], rearWheelA[1], rearWheelA[0] + markX, rearWheelA[1] + markY);
    marksB.ExtendMark(rearWheelB[0], rearWheelB[1], rearWheelB[0] + markX, rearWheelB[1] + markY);
}

void KCar::PlaceAttachments() {
    const auto place = [this](const float local[3], float world[3]) {
        ToWorld(local[0], local[1], world);
        world[2] = candPos[2] + local[2];
    };
    place(Helper(4).pos, exhaustPos);
    place(Helper(4).target, exhaustTarget);
    place(Helper(5).pos, cameraPos);
    place(Helper(5).target, cameraTarget);

    ToWorld(Helper(2).pos[0], Helper(2).pos[1], rearWheelA);
    ToWorld(Helper(3).pos[0], Helper(3).pos[1], rearWheelB);
    for (int i = 0; i < 2; ++i) {
        rearWheelATarget[i] = rearWheelA[i] - fwd[i];
        rearWheelBTarget[i] = rearWheelB[i] - fwd[i];
    }
    ToWorld(1.0f, 1.0f, enginePos);
    engineTarget[0] = enginePos[0];
    engineTarget[1] = enginePos[1];
}

// Set every frame, also with the engine off, so a restarted loop starts at idle pitch.
void KCar::UpdateEngineSound() {
    const KSoundSource& loop = sounds[engineSlot];
    if (!loop.created) return; // sound off: no source and no context
    alSourcef(loop.source, AL_PITCH, 0.5f + 0.5f * rpm);
    alSourcef(loop.source, AL_GAIN, engineOn && gas ? 0.5f + rpm / 10.0f : 0.3f);
}
