// The traffic pool: 128 traffic cars, of which the first count take part (64 in the
// game). Each frame of the driving state it places inactive cars on free road starts
// around the point the camera looks at, moves cars that have fallen far behind the
// player to such a start, and drives every car; after the collision pass it breaks
// the wait at one intersection and commits every car's move. It also draws the cars
// and releases them at shutdown.
#pragma once

#include "game/traffic/AiCar.h"

class KTraffic {
public:
    static const int capacity = 128;
    static constexpr float nearestSpawnShare = 0.25f; // of spawnRadiusSq: starts lie beyond 350
    static constexpr float startClearanceSq = 100.0f; // no car in use within 10 of a start
    static constexpr float holderPatience = 1.0f;     // seconds a lock holder may stand
    static constexpr float farthestWaiterSq = 10000.0f;

    int count; // cars in use, at most capacity
    KAiCar cars[capacity];
    int spawnIndex; // the road the last successful FindSpawnPoint found
    int turnIndex;  // the intersection this frame's PostUpdate examines
    float spawnRadiusSq;

    KTraffic();

    // Refuses more than the capacity with a box and keeps the count.
    bool SetCount(int n);
    // The first road whose start lies 350 to 700 (both exclusive) from the look-ahead
    // point, no farther than 700 from the player, and clear of every car in use.
    bool FindSpawnPoint();
    void Update();
    void PostUpdate();
    // Moves every car in use whose body reaches within `reach` of (x, y) to a free
    // start, or takes it out of use until the pool finds it one. A drive starts at a
    // road's end where the traffic queues, and traffic cars never test against the
    // player: a car placed inside one would hold both for good.
    void ClearAround(float x, float y, float reach);
    void Draw();
    void DrawShadowCasters();
    void DrawBlobShadows();
    void ReleaseAll();

private:
    bool StartIsTaken(float x, float y) const;
    static bool OutOfView(const KAiCar& car);
    void HandOverRightOfWay();
};

extern KTraffic traffic;
