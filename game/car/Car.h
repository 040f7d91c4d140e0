// The player's car: what it was built from, its three positions of the frame (committed,
// proposed, next start), speeds, headings, steering, revs, gear and life, the world
// positions of its attachment points, its control and skid flags, its world outline,
// two tyre-mark trails, its sound sources and its four smoke emitters.
//
// Conventions: metres, z up, headings in degrees counter-clockwise with 0 along +y and
// direction (-sin h, cos h). The car frame is the body model's frame (the car faces +y,
// +x is its right side); a car-frame point p lies in the world at R(h) p + position.
// Body helper points: 0/1 front wheels left/right (0's z sets the body height), 2/3 rear
// wheels A (left) / B (right), 4 exhaust, 5 camera mount.
#pragma once

#include <cstdint>

#include "engine/ParticleEmitter.h"
#include "engine/SoundSource.h"
#include "game/town/Edge.h"
#include "game/car/TyreMarks.h"

class KAiCar;
class KCarDesc;
class KModel;
struct KHelperPoint;

class KCar {
public:
    static const int soundCount = 16; // slots 0..5 used
    enum SoundSlot {
        engineStartSlot = 0,
        engineStopSlot = 1,
        skidSlot = 2, // looping
        hornSlot = 3,
        crashSlot = 4,
        engineSlot = 5, // looping
    };
    static const int helpersNeeded = 6;

    KCarDesc* desc;
    KModel* bodyModel;
    KModel* wheelModel; // its radius is the wheel-centre height
    float pos[3];       // committed position of the last frame
    float candPos[3];   // proposed by Step, tested, put back by OnCollision, committed
    float basePos[3];   // where the next Step starts
    float speed;        // over the ground, a magnitude: gear 0 moves backwards
    float wheelSpeed;   // rim speed of the driven rear wheels
    float speedKmh;
    float distMoved;    // planar distance of the last commit; rolls the front wheels
    float fwd[2];       // facing unit vector
    float moveDir[2];   // travel unit vector
    float frontSpin;    // wheel roll angles, degrees within [-360, 360]
    float rearSpin;
    float heading;
    float prevHeading;  // heading at the start of the last Step
    float nextHeading;  // heading the next Step starts from
    float travelDir;    // differs from heading only while sliding or on the handbrake
    float steer;        // front-wheel angle within [-50, 50], positive steers left
    float absSteer;     // |steer| at the start of the last Step
    float slideTimer;   // seconds the current slide still lasts at least
    float rpm;          // thousands per minute
    uint32_t gear;      // 0 reverse, 1..desc->gearCount forward
    float life;         // 100 intact, 0.001 wrecked
    float exhaustPos[3], exhaustTarget[3];     // helper 4
    float cameraPos[3], cameraTarget[3];       // helper 5: the camera's anchors
    float rearWheelA[3], rearWheelATarget[3];  // helper 2 on the ground, target = it - fwd
    float rearWheelB[3], rearWheelBTarget[3];  // helper 3
    float enginePos[3], engineTarget[3];       // car-frame (1, 1) at z 0.5 / 1.5
    bool engineOn;
    bool gas, brake, steerLeft, steerRight, clutch, handbrake, horn; // control flags
    bool autoGearbox;
    bool wheelspin, sliding; // skid states: change them only through the operations
    bool hitFromBehind;      // the kept hit is a traffic car behind: no damage, no rebound
    KEdge* outline;          // world edges at candPos and heading, rebuilt by Step
    int32_t outlineCount;    // edges in outline: 0 when the body has none or it is missing
    KTyreMarks marksA, marksB;
    KSoundSource sounds[soundCount];
    KParticleEmitter exhaust, wheelSmokeA, wheelSmokeB, engineSmoke;

    KCar();

    // Set-up and controls (game/Car.cpp).
    void Create(const char* name);
    void Reset();
    void SetEngine(bool on);
    void GearUp();
    void GearDown();
    void SetHorn(bool on);
    void StartWheelspin();
    void StopWheelspin();
    void StartSlide();
    void StopSlide();
    void SetHandbrake(bool on);
    void UpdateOutline();
    // Helper point i of the body model, or a zero point when the model has too few.
    const KHelperPoint& Helper(int i) const;
    // A car-frame point (px, py) in the world at candPos and heading.
    void ToWorld(float px, float py, float out[2]) const;

    // One frame of physics (game/CarPhysics.cpp).
    void Step();

    // Collision response and commit (game/CarCommit.cpp). aiCar is the traffic car of
    // the nearest crossing, or null for scenery and parked cars.
    void OnCollision(KAiCar* aiCar);
    void Commit();

    // Drawing, effects, engine-sound pause and shutdown (the car drawing's own file).
    void Draw();
    void DrawShadowCaster();
    void DrawEffects();
    void PauseEngineSound();
    void ResumeEngineSound();
    void Release();

private:
    void SkidEffectsOn();
    void SkidEffectsOff();
    bool SkidEffectsHeld() const;
    // Step's rules, in their order.
    void StartFrame(float dt);
    void RunAutoGearbox();
    void SteerWheels(float s0, float dt);
    float UpdateRevs(float s0, float dt);
    void TurnFacing(float s0, float dt);
    void DriveWheels(float s0, float r, float dt);
    void FollowTravelDir(float s0, float dt);
    void DetectSlide();
    void UpdateGroundSpeed(float dt);
    void ApplyBrakes(float dt);
    void HoldStandstill();
    void RollWheels(float dt);
    void Move(float dt);
    // Collision response parts.
    void PushTrafficCar(KAiCar& car);
    void TakeDamage();
    void Rebound();
    void PlaceAttachments();
    void UpdateEngineSound();
    // Drawing parts.
    void DrawWheels(int level);
    void DrawBlobShadow();
};

extern KCar playerCar;
