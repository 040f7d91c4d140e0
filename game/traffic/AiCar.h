// One traffic car: it drives the town's directed road graph by itself, from the start
// of a road to its end, then through the intersection there into a randomly chosen
// leaving road, straight on or along a circular arc. An intersection admits one
// traffic car at a time through its lock byte; a car that finds it taken brakes to a
// stop in front of it, and after standing for 5 to 10 seconds sounds its horn. Each
// frame the car proposes a next position that the collision tester may revert before
// the traffic pool commits it.
//
// Conventions are the player car's (game/car/Car.h): metres, z up, headings in degrees
// counter-clockwise with 0 along +y, the car frame the body model's frame.
#pragma once

#include "engine/Road.h"
#include "engine/SoundSource.h"
#include "game/town/Edge.h"

class KCarDesc;
class KModel;

class KAiCar {
public:
    static constexpr float topSpeed = 7.0f;    // metres per second
    static constexpr float nearEndDistSq = 225.0f; // within 15 of the road end: the lock is checked
    static constexpr float turnStartDistSq = 0.1f;
    static constexpr float turnEndDistSq = 0.2f;
    static constexpr float passedTargetDistSq = 1.0f; // a turn target just gone past ends the turn too
    static constexpr float straightTurn = 10.0f;  // a heading change up to this is driven straight
    static constexpr float sharpestTurn = 150.0f; // sharper leaving roads are not chosen

    KCarDesc* desc; // never the player's description
    float pos[3];   // committed; z sets the wheel mounts at wheel-centre height
    float nextPos[3]; // proposed this frame, tested, committed by CommitMove
    float dir[2];     // (-sin heading, cos heading)
    KModel* bodyModel;
    KModel* wheelModel;
    KEdge* outline; // one edge per body outline point, at nextPos; owned
    int endIntersection;
    int road, nextRoad;
    const KRoad* roadRec;
    const KRoad* nextRoadRec;
    float heading;
    float wheelSpin;  // roll angle of the wheels, degrees, growing without bound
    float steer;      // front-wheel angle shown: turnDir * 100 / turnRadius in an arc
    float speed;      // 0..7
    float distMoved;  // planar distance of the last commit
    float targetSpeed;
    float endDistSq;  // from pos to the current road's end
    float standTime;  // seconds standing still
    float hornTimer;  // seconds standing since the last horn
    float hornDelay;  // seconds of standing before the next horn, 5..9.999
    bool active;
    bool go;                // accelerate towards targetSpeed, else brake
    bool nearEnd;           // within 15 of the road end
    bool holdsIntersection; // holds the lock of endIntersection
    bool turning;           // between the end of the road and the start of the next
    float turnCentre[2];
    float turnRadius; // 0 when roads without a corner between them are driven straight
    float turnTarget[3]; // where the turn ends; after an arc, [2] is the corner distance
    float turnDir;       // +1 left (counter-clockwise), -1 right
    KSoundSource horn;

    KAiCar();

    // Puts an inactive car on road r and makes it active; a car without a description
    // to draw (only the player's are loaded) stays inactive.
    void Create(int r);
    // Moves an active car to the start of road r with a new description.
    void Respawn(int r);
    void PickNextRoad();
    void ComputeTurn();
    void Update();
    void Integrate();
    void UpdateOutline();
    void RevertMove();
    void CommitMove();
    // Edges in outline: 0 without one.
    int EdgeCount() const;
    void SetGo() { go = true; }
    void ClearGo() { go = false; }

    // Drawing (the car drawing's own file); the caller sets every state but the
    // transforms, the textures and, for the reflection, the second texture unit.
    void DrawNear();
    void DrawMedium();
    void DrawFar();
    void DrawShadowCaster();
    // Checks no active flag; nothing beyond lodNear2 from the player.
    void DrawBlobShadow();
    void Release();

private:
    // Create's and Respawn's shared steps: a description, the road, the start.
    bool PlaceOnRoad(int r);
    void AllocateOutline();
    // The turn into the next road follows its arc (not straight on).
    bool TurnsOnArc() const;
    void TakeLock();
    void StartTurn(bool arc);
    void FollowTurn(bool arc, float ft);
    bool PassedTurnTarget() const;
    void FinishTurn();
    void ReleaseLock();
    void SoundHornWhenWaiting(float ft);
    enum class BodyPaint { none, textured, reflected };
    void DrawBody(int level, BodyPaint paint);
    void DrawWheels(int level, float wheelSteer, float roll);
};

// Seconds a car stands before it sounds its horn: 5 to 9.999.
float NewHornDelay();
