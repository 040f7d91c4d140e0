// One frame of the player car's arcade physics: steering, revs, gears, wheelspin,
// slides, brakes and the proposed move. Some rules are per second (scaled by the frame
// time) and some per frame; that mix is the game's feel and is kept.
#include <algorithm>
#include <cmath>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "engine/Model.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDesc.h"

namespace {

// A frame longer than this is simulated as this long: one stalled frame of several
// seconds would otherwise jump the car through a wall (only the final outline is
// tested) or drive the wheel speed negative and the position to NaN. At 250 km/h it
// still moves under 3.5 m, less than a car length.
const float longestStep = 0.05f;

// The travel direction follows the heading by a per-frame share of 1/w; a wheel at rest
// would make that share infinite.
const float slowestFollowWheel = 0.001f;

const float mapLimit = 1999.0f;
const float degreesPerRadian = 57.29577951308232f;

bool InForwardGear(uint32_t gear) {
    return gear != 0;
}

void Direction(float degrees, float out[2]) {
    const double radians = degrees * M_PI / 180.0;
    out[0] = static_cast<float>(-std::sin(radians));
    out[1] = static_cast<float>(std::cos(radians));
}

// Brings a roll angle into [-360, 360] the way repeated whole turns would.
float WrapRoll(float angle) {
    if (std::fabs(angle) > 720.0f) angle = std::fmod(angle, 360.0f);
    while (angle > 360.0f) angle -= 360.0f;
    while (angle < -360.0f) angle += 360.0f;
    return angle;
}

} // namespace

void KCar::Step() {
    if (!desc) return;
    const float dt = std::min(frameTime, longestStep);
    StartFrame(dt);
    RunAutoGearbox();
    const float s0 = speed;
    SteerWheels(s0, dt);
    const float r = UpdateRevs(s0, dt);
    TurnFacing(s0, dt);
    DriveWheels(s0, r, dt);
    FollowTravelDir(s0, dt);
    DetectSlide();
    UpdateGroundSpeed(dt);
    ApplyBrakes(dt);
    HoldStandstill();
    RollWheels(dt);
    Move(dt);
    for (int i = 0; i < 3; ++i) basePos[i] = candPos[i];
    nextHeading = heading;
    UpdateOutline();
}

void KCar::StartFrame(float dt) {
    for (int i = 0; i < 3; ++i) candPos[i] = basePos[i];
    absSteer = std::fabs(steer);
    prevHeading = heading;
    heading = nextHeading;
    if (slideTimer > 0.0f) slideTimer -= dt;
}

// Shifts up above 6 thousand revs whatever the car's limit; down one gear a frame once
// the car is slower than a fifth of the gear's top speed.
void KCar::RunAutoGearbox() {
    if (!autoGearbox) return;
    if (rpm > 6.0f) GearUp();
    if (speed < 0.2f * desc->gearMax[gear] && gear >= 2) --gear;
}

// The wheels turn fast at rest and slowly at speed; released, they centre once a frame.
void KCar::SteerWheels(float s0, float dt) {
    const float amount = 500.0f * dt * (absSteer / 30.0f + 1.5f) / (2.0f * s0 + 5.0f);
    if (steerLeft) steer = std::min(steer + amount, 50.0f);
    if (steerRight) steer = std::max(steer - amount, -50.0f);
    if (steerLeft || steerRight || s0 <= 0.01f) return;
    if (steer > 3.0f) steer = steer - 3.0f - steer / 20.0f;
    if (steer < -3.0f) steer = steer + 3.0f - steer / 20.0f;
    if (steer > -3.0f && steer < 3.0f) steer = 0.0f;
}

float KCar::UpdateRevs(float s0, float dt) {
    const float m = desc->maxRpm;
    const float g = desc->gearMax[gear];
    if (gas && engineOn) {
        if (clutch)
            rpm += (3.0f + rpm / m) * dt;
        else if (g * rpm / m > s0)
            rpm += (2.0f - rpm / m) * dt;
        else
            rpm += (1.5f - 1.4f * rpm / m) * dt;
    } else {
        slideTimer = 0.0f;
        rpm -= 0.1f * dt * rpm;
        if (sliding) rpm -= 5.0f * dt;
        if (clutch) rpm -= 5.0f * dt;
        if (s0 > 0.001f) rpm -= dt;
    }
    if (!engineOn || handbrake) rpm -= dt;
    if (rpm > m) rpm = m;
    if (rpm < 0.0001f) rpm = 0.0001f;
    return rpm;
}

// In reverse the car turns the other way for the same steering.
void KCar::TurnFacing(float s0, float dt) {
    const float turn = 0.5f * steer * s0 * dt;
    heading += InForwardGear(gear) ? turn : -turn;
    Direction(heading, fwd);
}

void KCar::DriveWheels(float s0, float r, float dt) {
    float target = desc->gearMax[gear] * r / desc->maxRpm;
    if (s0 < 0.001f && !gas) target = 0.001f;
    if (clutch) {
        wheelSpeed = speed;
        return;
    }
    const float gap = std::min(target - wheelSpeed, desc->accel);
    const float w = wheelSpeed + 0.95f * gap * dt;
    if (target > 2.5f * s0 + 0.5f && gas) {
        wheelSpeed = w;
        StartWheelspin();
    } else if (wheelspin) {
        // The wheels grip again; the other skid states may still keep the effects.
        wheelspin = false;
        if (sliding || handbrake)
            wheelSpeed = w;
        else
            SkidEffectsOff();
    } else {
        wheelSpeed = w;
    }
}

// While sliding or on the handbrake the travel direction lags behind the heading. The
// lag is kept within 80 degrees going forward and within a half turn in reverse, where
// an unbounded lag would grow without end.
void KCar::FollowTravelDir(float s0, float dt) {
    const float w = std::max(wheelSpeed, slowestFollowWheel);
    if (handbrake || sliding) {
        float t;
        if (handbrake) {
            heading += s0 * steer * dt / 5.0f;
            t = travelDir - (travelDir - heading) / (100.0f * w);
        } else {
            t = travelDir - (travelDir - heading) / w;
        }
        const float limit = InForwardGear(gear) ? 80.0f : 180.0f;
        travelDir = std::min(std::max(t, heading - limit), heading + limit);
    } else {
        travelDir = heading;
    }
    Direction(travelDir, moveDir);
}

void KCar::DetectSlide() {
    if (wheelSpeed * absSteer > 300.0f) {
        StartSlide();
        return;
    }
    if (sliding && std::fabs(AngleDiff(heading, travelDir)) < 20.0f) StopSlide();
}

void KCar::UpdateGroundSpeed(float dt) {
    if (engineOn && !clutch) {
        if (wheelspin)
            speed += 1.0f / (1.0f + wheelSpeed);
        else if (sliding)
            speed = 0.99f * speed;
        else if (!handbrake)
            speed = wheelSpeed;
        return;
    }
    // Without drive the skids end at once.
    slideTimer = 0.0f;
    StopWheelspin();
    StopSlide();
    if (!engineOn) speed -= (clutch ? 0.2f : 2.0f) * dt;
}

// The foot brake takes a fixed step a frame; the handbrake is per second and drops by
// itself once the car is at rest.
void KCar::ApplyBrakes(float dt) {
    if (brake && speed > 0.01f && !handbrake) {
        speed = std::max(speed - 0.15f, 0.001f);
        wheelSpeed = speed;
        rpm = speed * desc->maxRpm / desc->gearMax[gear];
    }
    if (!handbrake) return;
    speed = std::max(speed - 10.0f * dt, 0.001f);
    wheelSpeed = 0.001f;
    const float lowered = std::max(rpm - 0.4f * dt, 0.001f);
    if (speed > 0.01f) {
        rpm = lowered;
        return;
    }
    rpm = clutch ? lowered : 0.001f;
    SetHandbrake(false);
}

void KCar::HoldStandstill() {
    if (speed >= 0.0001f) return;
    speed = 0.0001f;
    StopWheelspin();
    StopSlide();
}

// The front wheels roll by the distance moved, the rear ones by their own speed, so
// they visibly spin during wheelspin.
void KCar::RollWheels(float dt) {
    const float radius = wheelModel ? wheelModel->radius : 0.0f;
    if (!(radius > 0.0f)) return;
    float front = degreesPerRadian * distMoved / radius;
    float rear = 180.0f * wheelSpeed * dt / (radius * static_cast<float>(M_PI));
    if (!InForwardGear(gear)) {
        front = -front;
        rear = -rear;
    }
    frontSpin = WrapRoll(frontSpin + front);
    rearSpin = WrapRoll(rearSpin + rear);
}

void KCar::Move(float dt) {
    const float step = (InForwardGear(gear) ? 1.0f : -1.0f) * speed * dt;
    candPos[0] += moveDir[0] * step;
    candPos[1] += moveDir[1] * step;
    candPos[2] = (wheelModel ? wheelModel->radius : 0.0f) - Helper(0).pos[2];
    for (int i = 0; i < 2; ++i) candPos[i] = std::min(std::max(candPos[i], -mapLimit), mapLimit);
}
