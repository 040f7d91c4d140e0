// The player car's set-up, placing at the start, the controls the driving keys call,
// the skid-effect bookkeeping and the world outline.
#include "game/car/Car.h"

#include <cmath>
#include <new>

#include "engine/Boxes.h"
#include "engine/Model.h"
#include "engine/ModelList.h"
#include "engine/ParticleTypeList.h"
#include "engine/TextureManager.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/Edge.h"
#include "game/shared/CarResources.h"
#include "game/shared/HudValues.h"
#include "game/town/Map.h"
#include "game/town/WorldOutline.h"
#include "game/shared/Settings.h"

namespace {

const KHelperPoint zeroHelper = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};

// The start spot is the end of road 2, facing along road 4.
const uint32_t startRoad = 2;
const uint32_t startHeadingRoad = 4;

void SetPoint(float p[3], float x, float y, float z) {
    p[0] = x;
    p[1] = y;
    p[2] = z;
}

// An entry of the model list, or null for an index outside the loaded models.
KModel* ModelAt(int32_t index) {
    if (index < 0 || index >= models.count) return nullptr;
    return &models.models[index];
}

} // namespace

KCar::KCar()
    : desc(nullptr), bodyModel(nullptr), wheelModel(nullptr), speed(0.0f), wheelSpeed(0.0f), speedKmh(0.0f),
      distMoved(0.0f), frontSpin(0.0f), rearSpin(0.0f), heading(0.0f), prevHeading(0.0f), nextHeading(0.0f),
      travelDir(0.0f), steer(0.0f), absSteer(0.0f), slideTimer(0.0f), rpm(0.001f), gear(1), life(100.0f),
      engineOn(false), gas(false), brake(false), steerLeft(false), steerRight(false), clutch(false),
      handbrake(false), horn(false), autoGearbox(true), wheelspin(false), sliding(false), hitFromBehind(false),
      outline(nullptr), outlineCount(0) {
    SetPoint(pos, -1008.0f, -1311.0f, 0.0f);
    SetPoint(candPos, -1008.0f, -1311.0f, 0.0f);
    SetPoint(basePos, -1008.0f, -1311.0f, 0.0f);
    fwd[0] = fwd[1] = moveDir[0] = moveDir[1] = 0.0f;
    float* const points[] = {exhaustPos, exhaustTarget, cameraPos, cameraTarget, rearWheelA,
                             rearWheelATarget, rearWheelB, rearWheelBTarget, enginePos, engineTarget};
    for (float* p : points) SetPoint(p, 0.0f, 0.0f, 0.0f);
    enginePos[2] = 0.5f;
    engineTarget[2] = 1.5f;
}

void KCar::Create(const char* name) {
    desc = carDescs.Find(name);
    if (!desc) return; // no description at all: Find has said so; the car stays inert
    bodyModel = ModelAt(desc->bodyModel);
    wheelModel = ModelAt(desc->wheelModel);
    hudMaxRpm = desc->maxRpm;

    const int edges = bodyModel && bodyModel->outline ? bodyModel->outlineCount : 0;
    if (edges > 0) {
        outline = new (std::nothrow) KEdge[edges];
        if (!outline) ShowError("Klaida isskiriant atminti!");
    }
    outlineCount = outline ? edges : 0;

    sounds[engineStartSlot].Create(engineStartSound, pos, false);
    sounds[engineStopSlot].Create(engineStopSound, pos, false);
    sounds[skidSlot].Create(skidSound, pos, true);
    sounds[hornSlot].Create(hornSound, pos, false);
    sounds[crashSlot].Create(crashSound, pos, false);
    sounds[engineSlot].Create(engineSound, pos, true);

    exhaust.Create(particleTypes.Find("duslius"), exhaustPos, exhaustTarget);
    wheelSmokeA.Create(particleTypes.Find("ratas"), rearWheelA, rearWheelATarget);
    wheelSmokeB.Create(particleTypes.Find("ratas"), rearWheelB, rearWheelBTarget);
    engineSmoke.Create(particleTypes.Find("variklis"), enginePos, engineTarget);

    marksA.Create(tyreMarkCount, textures.Find("ratu_zymes.tga"));
    marksB.Create(tyreMarkCount, textures.Find("ratu_zymes.tga"));
}

void KCar::Reset() {
    exhaust.Stop();
    wheelSmokeA.Stop();
    wheelSmokeB.Stop();
    engineSmoke.Stop();

    // A map with fewer roads has no start spot: use its first road rather than read
    // past the end of the road table.
    const uint32_t roads = gameMap.roadCount;
    if (roads <= startHeadingRoad)
        ShowError("Zemelapyje per mazai keliu (%u): automobilis statomas pirmojo kelio gale", roads);
    float x = pos[0], y = pos[1], h = heading;
    if (roads > 0 && gameMap.roads) {
        const KRoad& start = gameMap.roads[roads > startHeadingRoad ? startRoad : 0];
        const KRoad& facing = gameMap.roads[roads > startHeadingRoad ? startHeadingRoad : 0];
        x = start.x2;
        y = start.y2;
        h = facing.heading;
    }
    SetPoint(basePos, x, y, 0.0f);
    SetPoint(candPos, x, y, 0.0f);
    SetPoint(pos, x, y, 0.0f);
    life = 100.0f;
    heading = nextHeading = h;
    // The engine is off after a reset, so its loop must not go on sounding; nor may a
    // skid that was going on when the drive ended sound on through the menus.
    engineOn = false;
    sounds[engineSlot].Stop();
    wheelspin = false;
    sliding = false;
    sounds[skidSlot].Stop();
    gear = 1;
    rpm = 0.0f;
    speed = 0.0f;
    wheelSpeed = 0.0f;
    marksA.Clear();
    marksB.Clear();
}

void KCar::SetEngine(bool on) {
    if (static_cast<double>(life) <= 0.0011) on = false; // a wreck does not start
    if (on == engineOn) return;
    if (on) {
        sounds[engineStartSlot].Play();
        sounds[engineSlot].Play();
        exhaust.Start();
    } else {
        sounds[engineStopSlot].Play();
        sounds[engineSlot].Stop();
        exhaust.Stop();
    }
    engineOn = on;
}

void KCar::GearUp() {
    if (!desc) return;
    const uint32_t wasGear = gear;
    if (gear < static_cast<uint32_t>(desc->gearCount)) {
        ++gear;
        if (!clutch && rpm > 3.0f) rpm = 3.0f;
    }
    // Shifting out of reverse while still rolling backwards is refused. Only a shift
    // that came from reverse is undone: a car already in its top gear stays in it.
    if (wasGear == 0 && gear == 1 && speed > 1.0f) gear = 0;
}

void KCar::GearDown() {
    if (gear == 0) return;
    if (gear == 1) {
        if (speed < 1.0f) gear = 0;
        return;
    }
    --gear;
}

void KCar::SetHorn(bool on) {
    horn = on;
    if (on)
        sounds[hornSlot].Play();
    else
        sounds[hornSlot].Stop();
}

// Both marks are a fifth of the distance between the rear wheels wide, on B's side.
void KCar::SkidEffectsOn() {
    wheelSmokeA.Start();
    wheelSmokeB.Start();
    sounds[skidSlot].Play();
    const float dx = (rearWheelB[0] - rearWheelA[0]) / 5.0f;
    const float dy = (rearWheelB[1] - rearWheelA[1]) / 5.0f;
    marksA.BeginMark(rearWheelA[0], rearWheelA[1], rearWheelA[0] + dx, rearWheelA[1] + dy);
    marksB.BeginMark(rearWheelB[0], rearWheelB[1], rearWheelB[0] + dx, rearWheelB[1] + dy);
}

void KCar::SkidEffectsOff() {
    wheelSmokeA.Stop();
    wheelSmokeB.Stop();
    sounds[skidSlot].Stop();
    marksA.EndMark();
    marksB.EndMark();
    wheelSpeed = speed;
}

bool KCar::SkidEffectsHeld() const {
    return wheelspin || sliding || handbrake;
}

void KCar::StartWheelspin() {
    if (wheelspin) return;
    wheelspin = true;
    SkidEffectsOn();
}

void KCar::StopWheelspin() {
    if (!wheelspin) return;
    wheelspin = false;
    if (!SkidEffectsHeld()) SkidEffectsOff();
}

void KCar::StartSlide() {
    slideTimer = 1.0f;
    if (sliding) return;
    sliding = true;
    SkidEffectsOn();
}

void KCar::StopSlide() {
    if (!sliding || slideTimer > 0.0f) return;
    sliding = false;
    if (!SkidEffectsHeld()) SkidEffectsOff();
}

// Pulling the handbrake starts no effects; only its release, from Step, is tracked.
void KCar::SetHandbrake(bool on) {
    if (on) {
        handbrake = true;
        return;
    }
    if (!handbrake) return;
    handbrake = false;
    if (!SkidEffectsHeld()) SkidEffectsOff();
}

const KHelperPoint& KCar::Helper(int i) const {
    if (!bodyModel || !bodyModel->helpers || i < 0 || i >= bodyModel->helperCount) return zeroHelper;
    return bodyModel->helpers[i];
}

void KCar::ToWorld(float px, float py, float out[2]) const {
    const double radians = heading * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    out[0] = static_cast<float>(c * px - s * py + candPos[0]);
    out[1] = static_cast<float>(s * px + c * py + candPos[1]);
}

void KCar::UpdateOutline() {
    if (outlineCount <= 0) return;
    PlaceOutline(bodyModel->outline, outlineCount, candPos[0], candPos[1], heading, outline);
}
