// Watches the traffic cars frame by frame against the rules they must keep, and counts
// what it saw: finite values; a car that reaches its road's end turns into a road that
// leaves the intersection there and never runs past the end; every car keeps within
// half a metre of its lane or of the arc or straight through its intersection; at most
// one car at a time has the right of way into an intersection (from taking the lock to
// reaching its turn target), apart from what the pool's hand-over explains; a holder
// that has stood for a second with a car waiting loses the right of way within one
// round of the pool's examination; and no car is moved to a new start in two frames
// running. Call Observe after every frame's commit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "game/town/Map.h"
#include "game/traffic/Traffic.h"

class TrafficWatch {
public:
    static constexpr float laneTolerance = 0.5f;
    static constexpr float respawnJump = 2.0f; // no car drives this far in one frame

    struct Counts {
        long frames = 0;
        long turns = 0;         // road ends passed into the next road
        long respawns = 0;
        long repeatedRespawns = 0; // a car moved again in the very next frame
        long handOvers = 0;     // right of way moved by the pool
        long reopenedLocks = 0; // a lock byte cleared by a car that had handed its right of way on
        float worstLaneDistance = 0.0f;
        float longestStand = 0.0f;
        int fewestActive = KTraffic::capacity;
    };

    // Faults found, each once per car and kind, with the frame it was seen in.
    std::vector<std::string> faults;
    Counts counts;
    // Respawns in consecutive frames are only faults after this many frames.
    long churnFreeFrom = 2;

    void Observe() {
        const long frame = counts.frames++;
        cars.resize(traffic.count);
        std::map<int, int> rightOfWay; // intersection -> cars that have it
        for (int i = 0; i < traffic.count; ++i) {
            const KAiCar& car = traffic.cars[i];
            Seen& seen = cars[i];
            if (!car.active) {
                seen = Seen();
                continue;
            }
            if (!Finite(car)) {
                Fault(i, frame, "a value is not finite");
                continue;
            }
            const bool respawned = seen.known && Distance2D(seen.pos, car.pos) > respawnJump;
            if (respawned) OnRespawn(i, frame);
            else if (seen.known) FollowRoad(i, frame, car);
            KeepsToItsWay(i, frame, car);
            TrackRightOfWay(i, car, respawned);
            if (seen.entered >= 0 && !seen.handedOn) ++rightOfWay[seen.entered];
            counts.longestStand = std::max(counts.longestStand, car.standTime);
            seen.Remember(car, frame);
        }
        for (const auto& [intersection, holders] : rightOfWay)
            if (holders > 1 && !reopened[intersection])
                Fault(-1, frame, "two cars have the right of way into intersection " + std::to_string(intersection));
        // Once the byte was cleared under a holder, another car may take it: the
        // intersection is explained until nobody has the right of way into it.
        for (auto& [intersection, open] : reopened)
            if (open && rightOfWay[intersection] == 0) open = false;
        CheckHandOverTimes(frame);
        int active = 0;
        for (int i = 0; i < traffic.count; ++i) active += traffic.cars[i].active;
        if (frame >= churnFreeFrom) counts.fewestActive = std::min(counts.fewestActive, active);
    }

    std::string Report() const {
        char text[320];
        std::snprintf(text, sizeof text,
                      "%ld frames, %ld turns, %ld respawns (%ld in the next frame again), %ld hand-overs, %ld reopened locks, worst lane distance "
                      "%.3f m, longest stand %.1f s, fewest active %d",
                      counts.frames, counts.turns, counts.respawns, counts.repeatedRespawns, counts.handOvers, counts.reopenedLocks,
                      counts.worstLaneDistance, counts.longestStand, counts.fewestActive);
        std::string all = text;
        for (size_t k = 0; k < faults.size() && k < 20; ++k) all += "\n  " + faults[k];
        return all;
    }

private:
    struct Seen {
        bool known = false;
        float pos[2] = {0, 0};
        int road = -1, nextRoad = -1;
        bool turning = false, holds = false;
        long waitingSince = -1; // first frame of waiting near the road end without the lock
        long holdingSince = -1; // first frame of holding the lock
        int entered = -1;      // the intersection this car has the right of way into
        bool handedOn = false; // the pool gave that right of way to another car
        long lastRespawn = -10;
        float turnDriven = 0;  // metres driven since the turn started
        void Remember(const KAiCar& car, long frame) {
            const bool waiting = car.nearEnd && !car.holdsIntersection && !car.turning;
            if (!waiting || (known && car.road != road)) waitingSince = -1;
            if (waiting && waitingSince < 0) waitingSince = frame;
            if (!car.holdsIntersection) holdingSince = -1;
            else if (holdingSince < 0) holdingSince = frame;
            known = true;
            pos[0] = car.pos[0];
            pos[1] = car.pos[1];
            road = car.road;
            nextRoad = car.nextRoad;
            turning = car.turning;
            holds = car.holdsIntersection;
        }
    };

    static bool Finite(const KAiCar& car) {
        const float values[] = {car.pos[0], car.pos[1], car.pos[2], car.nextPos[0], car.nextPos[1],
                                car.heading, car.speed, car.steer, car.wheelSpin};
        for (float v : values)
            if (!std::isfinite(v)) return false;
        return true;
    }

    void Fault(int car, long frame, const std::string& what) {
        const std::string key = std::to_string(car) + what;
        if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
        reported.push_back(key);
        faults.push_back("frame " + std::to_string(frame) + ", car " + std::to_string(car) + ": " + what);
    }

    void OnRespawn(int i, long frame) {
        Seen& seen = cars[i];
        ++counts.respawns;
        if (seen.lastRespawn == frame - 1) {
            ++counts.repeatedRespawns;
            if (frame >= churnFreeFrom) Fault(i, frame, "moved in two frames running");
        }
        seen.lastRespawn = frame;
        seen.waitingSince = -1;
        seen.entered = -1;
        seen.handedOn = false;
    }

    void FollowRoad(int i, long frame, const KAiCar& car) {
        Seen& seen = cars[i];
        if (car.road != seen.road) {
            ++counts.turns;
            const uint32_t end = gameMap.roadEnd[seen.road];
            const uint32_t first = gameMap.firstRoad[end];
            if (car.road != seen.nextRoad || car.road < static_cast<int>(first) ||
                car.road >= static_cast<int>(first + gameMap.roadsPerIntersection[end]))
                Fault(i, frame, "went on into a road that does not leave its intersection");
            if (seen.handedOn) ++counts.reopenedLocks, reopened[seen.entered] = true;
            seen.entered = -1;
            seen.handedOn = false;
            seen.turnDriven = 0;
            return;
        }
        const KRoad& road = gameMap.roads[car.road];
        if (!car.turning) {
            seen.turnDriven = 0;
            // Past the end without starting the turn: the car would drive on for ever.
            const float length = Distance2D(road.x1, road.y1, road.x2, road.y2);
            const float along = ((car.pos[0] - road.x1) * (road.x2 - road.x1) + (car.pos[1] - road.y1) * (road.y2 - road.y1)) / length;
            if (along > length + 0.4f) Fault(i, frame, "ran past its road's end");
            return;
        }
        seen.turnDriven += car.distMoved;
        const KRoad& next = gameMap.roads[car.nextRoad];
        const float turn = std::fabs(AngleDiff(road.heading, next.heading)) * static_cast<float>(M_PI) / 180.0f;
        const float way = OnArc(car) ? car.turnRadius * turn : Distance2D(road.x2, road.y2, next.x1, next.y1);
        if (seen.turnDriven > way + 1.0f) Fault(i, frame, "drove past its turn target");
    }

    static bool OnArc(const KAiCar& car) {
        return std::fabs(AngleDiff(car.roadRec->heading, car.nextRoadRec->heading)) > KAiCar::straightTurn &&
               car.turnRadius > 0.0f;
    }

    static float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        const float t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(ax + t * dx - px, ay + t * dy - py);
    }

    void KeepsToItsWay(int i, long frame, const KAiCar& car) {
        const KRoad& road = *car.roadRec;
        const KRoad& next = *car.nextRoadRec;
        float off;
        if (!car.turning)
            off = SegmentDistance(car.pos[0], car.pos[1], road.x1, road.y1, road.x2, road.y2);
        else if (OnArc(car))
            off = std::fabs(Distance2D(car.pos[0], car.pos[1], car.turnCentre[0], car.turnCentre[1]) - car.turnRadius);
        else
            off = SegmentDistance(car.pos[0], car.pos[1], road.x2, road.y2, next.x1, next.y1);
        counts.worstLaneDistance = std::max(counts.worstLaneDistance, off);
        if (off > laneTolerance) Fault(i, frame, "left its lane by " + std::to_string(off) + " m");
    }

    // The right of way is had from taking the lock (or being handed it), or from the
    // turn's start for a car that got there without it, until the turn target.
    void TrackRightOfWay(int i, const KAiCar& car, bool respawned) {
        Seen& seen = cars[i];
        if (respawned) return;
        const bool heldBefore = seen.known && seen.holds;
        if (car.holdsIntersection && !heldBefore) {
            seen.entered = car.endIntersection;
            seen.handedOn = false;
        } else if (seen.entered < 0 && car.turning) {
            seen.entered = car.endIntersection;
        }
        // Lost without reaching the turn target (the road would have changed): the pool
        // handed it on.
        if (heldBefore && !car.holdsIntersection && car.road == seen.road && seen.entered >= 0 && !seen.handedOn) {
            seen.handedOn = true;
            ++counts.handOvers;
        }
    }

    // The pool looks at one intersection a frame; a holder that has held the lock standing
    // for a second, with a car waiting all that time, must have given way once every
    // intersection has been looked at.
    void CheckHandOverTimes(long frame) {
        const long roundFrames = static_cast<long>(gameMap.intersectionCount) + 2;
        const float round = KTraffic::holderPatience + roundFrames * frameTime + 0.05f;
        for (int i = 0; i < traffic.count; ++i) {
            const KAiCar& holder = traffic.cars[i];
            if (!holder.active || !holder.holdsIntersection || !holder.nearEnd || holder.standTime <= round ||
                frame - cars[i].holdingSince < roundFrames + 60)
                continue;
            if (reopened[holder.endIntersection]) continue;
            for (int k = 0; k < traffic.count; ++k) {
                const KAiCar& other = traffic.cars[k];
                if (k == i || !other.active || other.endIntersection != holder.endIntersection ||
                    cars[k].waitingSince < 0 || frame - cars[k].waitingSince < roundFrames)
                    continue;
                Fault(i, frame, "kept the right of way standing with a car waiting");
                break;
            }
        }
    }

    std::vector<Seen> cars;
    std::map<int, bool> reopened; // intersections whose byte a handed-on car cleared
    std::vector<std::string> reported;
};
