// A restless player of seeded random keys, for long unattended runs of the game. Each
// screen has its own weights, so that the play keeps moving through every state rather
// than resting in one menu: the main menu (mostly to the missions, now and then to the
// about page, with help held now and then), the mission selection and its details,
// both missions (the first now and then driven along the roads to its zone, so that
// the second opens), driving into the traffic and the scenery with every control, the
// pause and its two items, help, the map, a lost focus, and stray keys everywhere. The
// frame step changes at every screen, between 60, 30 and 20 frames a second. Call Play
// before every frame.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "game/app/Window.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/shared/MenuChoices.h"
#include "game/shared/ScreenState.h"
#include "game/town/Map.h"
#include "platform/messages.h"
#include "support/PlayerHands.h"
#include "support/RoadRoute.h"
#include "support/ScriptedDriver.h"

class RandomPlayer {
public:
    static const int pauseScreen = 7; // the pause over the driving state, as a screen of its own
    static const int screenCount = 8;

    struct Counts {
        long strayKeys = 0;   // keys of no use on their screen, repeats and unseen presses
        long focusLosses = 0; // focus lost or a screen saver asked for while driving
        long zoneDrives = 0;  // drives of the first mission along the roads to its zone
    };
    Counts counts;

    RandomPlayer(ScriptedDriver& driver, unsigned seed) : driver(driver), hands(driver), rng(seed) {}

    // From now on the play heads for the main menu and leaves through the end logo.
    void Finish() { finishing = true; }

    // What the player sees: the game state, or the pause over driving.
    static int Screen() { return gameState == STATE_DRIVING && paused ? pauseScreen : gameState; }

    void Play(double now) {
        hands.LetGoDue(now);
        if (stateChange) return; // the screen asked for changes in the next frame
        const int screen = Screen();
        if (screen != lastScreen) Enter(screen, now);
        if (screen == STATE_DRIVING) Drive(now);
        if (now < nextAction) return;
        nextAction = now + Uniform(0.15, 0.9);
        if (Chance(0.04)) StrayKey(now);
        switch (screen) {
        case STATE_MAIN_MENU: Menu(now); break;
        case STATE_MISSION_SELECT: Selection(now); break;
        case STATE_ABOUT: hands.Tap(Chance(0.5) ? VK_RETURN : VK_ESCAPE, now); break;
        case pauseScreen: Pause(now); break;
        default: break;
        }
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    WPARAM Either(WPARAM a, WPARAM b) { return Chance(0.5) ? a : b; }

    void Enter(int screen, double now) {
        const bool resumed = lastScreen == pauseScreen && screen == STATE_DRIVING;
        lastScreen = screen;
        const float steps[] = {1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 30, 1.0f / 30, 1.0f / 20};
        driver.SetStep(steps[std::uniform_int_distribution<int>(0, 5)(rng)]);
        nextAction = now + Uniform(0.2, screen == STATE_ABOUT ? 4.0 : 1.2);
        if (screen == STATE_MAIN_MENU) menuTarget = finishing ? 2 : ++menuVisits % 4 == 0 || Chance(0.1) ? 1 : 0;
        if (screen == STATE_MISSION_SELECT) ChooseMission();
        if (screen == pauseScreen) ChoosePauseWay(now);
        if (screen == STATE_DRIVING && !resumed) StartDrive(now);
    }

    // Any key at all: tapped, pressed and let go unseen between two frames, or a held
    // key pressed again as the keyboard's auto-repeat does.
    void StrayKey(double now) {
        ++counts.strayKeys;
        const WPARAM key = static_cast<WPARAM>(std::uniform_int_distribution<int>(1, 254)(rng));
        const double way = Uniform(0, 1);
        if (way < 0.6) hands.Tap(key, now);
        else if (way < 0.8) hands.Flick(key);
        else if (hands.IsHeld(VK_UP)) driver.Press(VK_UP); // the auto-repeat of a held key
        else hands.Hold(key, now, Uniform(0.1, 2.0));
    }

    void Menu(double now) {
        if (!finishing && Chance(0.08)) {
            hands.Hold(VK_F1, now, Uniform(0.5, 2.5)); // help over the menu
            return;
        }
        if (menuChoice != menuTarget) hands.Tap(Either(VK_UP, VK_DOWN), now);
        else hands.Tap(VK_RETURN, now);
    }

    void ChooseMission() {
        leaveSelection = Chance(0.08);
        const bool secondOpen = missionList.status[1] != MISSION_LOCKED;
        missionTarget = Chance(secondOpen ? 0.5 : 0.1) ? 1 : 0; // a look at the locked one too
    }

    void Selection(double now) {
        const KMissionSelect& selection = gui.missionSelect;
        const bool locked = missionList.status[missionTarget] == MISSION_LOCKED;
        if (finishing || leaveSelection) {
            hands.Tap(VK_ESCAPE, now); // closes the details, then leaves for the menu
        } else if (selection.details) {
            hands.Tap(selection.selected == missionTarget && !locked && Chance(0.85) ? VK_RETURN : VK_ESCAPE, now);
        } else if (selection.selected != missionTarget) {
            hands.Tap(missionTarget < selection.selected ? Either(VK_UP, 'W') : Either(VK_DOWN, 'S'), now);
        } else {
            hands.Tap(VK_RETURN, now); // on a locked mission nothing opens
            if (locked) missionTarget = 0;
        }
    }

    void ChoosePauseWay(double now) {
        if (Chance(0.7)) hands.LetGoAll();
        leavePause = finishing || driveOver || Chance(0.3);
        resumeByEscape = !leavePause && Chance(0.3);
        pauseDwell = now + Uniform(0.3, 4.0);
    }

    void Pause(double now) {
        if (now < pauseDwell) {
            if (Chance(0.3)) hands.Tap(Either(VK_UP, VK_DOWN), now);
            else if (Chance(0.15)) hands.Hold(VK_F1, now, Uniform(0.3, 2.0));
            return;
        }
        const int target = leavePause ? 1 : 0;
        if (resumeByEscape) hands.Tap(VK_ESCAPE, now);
        else if (pauseChoice != target) hands.Tap(Either(VK_UP, VK_DOWN), now);
        else hands.Tap(VK_RETURN, now);
    }

    void StartDrive(double now) {
        driveOver = false;
        driveEnd = now + Uniform(10, 75);
        manoeuvreEnd = now + Uniform(0.3, 1.0);
        slowSince = wreckedSince = -1;
        backingUntil = 0;
        backOffs = 0;
        const bool secondLocked = missionList.status[1] == MISSION_LOCKED;
        zoneDrive = missionList.currentIndex == 0 && (secondLocked ? counts.zoneDrives == 0 || Chance(0.4) : Chance(0.1));
        const float* zone = missionList.current->zone.point;
        // Not to the zone: half the drives tour the streets to a road's end picked at
        // random before the random manoeuvres, so that the car gets around the town.
        if (zoneDrive) SetRoute(zone[0], zone[1]);
        else if (Chance(0.5)) RandomTour();
        else route.clear();
        zoneDrive = zoneDrive && !route.empty();
        counts.zoneDrives += zoneDrive;
    }

    // The car starts at the end of road 2 facing road 4, so every route begins on 4.
    void SetRoute(float x, float y) {
        route = RouteTowards(gameMap, 4, x, y, 8.0f);
        leg = 0;
        goalX = x;
        goalY = y;
    }

    void RandomTour() {
        const KRoad& road = gameMap.roads[std::uniform_int_distribution<uint32_t>(0, gameMap.roadCount - 1)(rng)];
        SetRoute(road.x2, road.y2);
    }

    // Every frame of driving: the engine kept on, a way out once the drive has lasted
    // long enough or the car is a wreck, and either the way to the zone or a manoeuvre.
    void Drive(double now) {
        if (!playerCar.engineOn && playerCar.life > 0.0011f && now >= nextAction) {
            hands.Tap(VK_RETURN, now);
            nextAction = now + Uniform(0.3, 1.0);
        }
        wreckedSince = playerCar.life <= 0.0011f ? (wreckedSince < 0 ? now : wreckedSince) : -1;
        if (finishing || (!zoneDrive && now > driveEnd) || (wreckedSince >= 0 && now - wreckedSince > 3)) {
            driveOver = true;
            if (now >= nextAction) {
                hands.Tap(VK_ESCAPE, now);
                nextAction = now + 0.5;
            }
            return;
        }
        const bool stuck = UpdateStuck(now);
        if (!route.empty() && stuck) BackOff(now);
        if (now < backingUntil) return;
        if (backingUntil > 0) { // out of reverse again, once it has stopped rolling back
            backingUntil = 0;
            hands.Tap(VK_PRIOR, now);
        }
        if (!route.empty()) FollowRoute(now);
        else if (now >= manoeuvreEnd) Manoeuvre(now, stuck);
    }

    // Blocked on the way: a second and a half in reverse, steering away, then on along
    // the route; after three times the rest of the drive is random play.
    void BackOff(double now) {
        hands.LetGoAll();
        slowSince = -1;
        if (++backOffs > 3) {
            route.clear();
            zoneDrive = false;
            return;
        }
        hands.Tap(VK_NEXT, now);
        hands.Hold(VK_UP, now, 1.5);
        hands.Hold(Either(VK_LEFT, VK_RIGHT), now, 1.5);
        backingUntil = now + 1.8; // the last 0.3 s without gas, to stop rolling
    }

    // Gas held for three seconds without getting two metres on: against a wall, or
    // pushing a traffic car that cannot go on while it is pushed.
    bool UpdateStuck(double now) {
        const bool pushing = hands.IsHeld(VK_UP) || hands.IsHeld('W');
        const float* at = playerCar.pos;
        if (!pushing) {
            slowSince = -1;
        } else if (slowSince < 0 || Distance2D(at[0], at[1], slowFrom[0], slowFrom[1]) > 2.0f) {
            slowSince = now;
            slowFrom[0] = at[0];
            slowFrom[1] = at[1];
        }
        return slowSince >= 0 && now - slowSince > 3;
    }

    void Keep(WPARAM key, bool down, double now) {
        if (down) hands.Hold(key, now, 1e9);
        else hands.LetGo(key);
    }

    // Steering along the route's roads to its goal, with now and then the map, help,
    // the horn or a pause on the way; at a tour's goal the random manoeuvres take over.
    void FollowRoute(double now) {
        const KRoad& road = gameMap.roads[route[leg]];
        const bool last = leg + 1 == route.size();
        const float* at = playerCar.pos;
        if (!last && Distance2D(at[0], at[1], road.x2, road.y2) < 10.0f) ++leg;
        const float x = last ? goalX : road.x2, y = last ? goalY : road.y2;
        if (last && !zoneDrive && Distance2D(at[0], at[1], x, y) < 10.0f) {
            route.clear();
            hands.LetGoAll();
            return;
        }
        const float cruise = Distance2D(at[0], at[1], x, y) < 30.0f ? 8.0f : 16.0f;
        const float off = AngleDiff(playerCar.heading, Heading(at[0], at[1], x, y));
        Keep(VK_LEFT, off > 2.0f, now);
        Keep(VK_RIGHT, off < -2.0f, now);
        Keep(VK_UP, playerCar.speed < cruise, now);
        Keep(VK_DOWN, playerCar.speed > cruise + 4.0f, now);
        const double perFrame = driver.Step() / 8; // one of these every eight seconds or so
        if (!Chance(perFrame)) return;
        const double pick = Uniform(0, 1);
        if (pick < 0.35) hands.Hold('M', now, Uniform(1, 3));
        else if (pick < 0.55) hands.Hold(VK_F1, now, Uniform(0.5, 2));
        else if (pick < 0.75) hands.Hold(VK_SHIFT, now, Uniform(0.2, 1));
        else if (pick < 0.85) hands.Tap(VK_ESCAPE, now);
        else StrayKey(now);
    }

    // The next few seconds of driving, with every control of the car weighted.
    void Manoeuvre(double now, bool stuck) {
        const double length = Uniform(0.3, 3.0);
        manoeuvreEnd = now + length;
        if (playerCar.gear == 0 && !stuck) hands.Tap(VK_PRIOR, now); // out of reverse
        const WPARAM gasKey = Either(VK_UP, 'W');
        const double pick = stuck ? 0.60 : Uniform(0, 1);
        if (pick < 0.40) { // cruising, steering one way, the other or straight
            hands.Hold(gasKey, now, length);
            const double steer = Uniform(0, 1);
            if (steer < 0.25) hands.Hold(Either(VK_LEFT, 'A'), now, length);
            else if (steer < 0.5) hands.Hold(Either(VK_RIGHT, 'D'), now, length);
        } else if (pick < 0.48) { // a handbrake turn
            hands.Hold(gasKey, now, length);
            hands.Hold(Either(VK_LEFT, VK_RIGHT), now, length);
            hands.Hold(VK_SPACE, now, Uniform(0.3, length));
        } else if (pick < 0.56) {
            hands.Hold(Either(VK_DOWN, 'S'), now, length);
        } else if (pick < 0.64) { // into reverse and back away
            hands.Tap(VK_NEXT, now);
            hands.Hold(gasKey, now, length);
            hands.Hold(Either(VK_LEFT, VK_RIGHT), now, length);
            slowSince = -1;
        } else if (pick < 0.70) { // the gearbox by hand, the automatic, the clutch
            hands.Tap(Either(VK_PRIOR, VK_NEXT), now);
            if (Chance(0.3)) hands.Tap(VK_TAB, now + 0.1);
            if (Chance(0.3)) hands.Hold(VK_CONTROL, now, Uniform(0.2, length));
            hands.Hold(gasKey, now, length);
        } else if (pick < 0.75) {
            hands.Hold(VK_SHIFT, now, Uniform(0.2, 1.5)); // the horn
            hands.Hold(gasKey, now, length);
        } else if (pick < 0.81) {
            hands.Hold('M', now, Uniform(1, 4)); // the map
            hands.Hold(gasKey, now, length);
        } else if (pick < 0.85) {
            hands.Hold(VK_F1, now, Uniform(1, 3)); // help while driving
            hands.Hold(gasKey, now, length);
        } else if (pick < 0.87) {
            hands.Tap(VK_RETURN, now); // the engine off (and on again after a while)
            nextAction = now + Uniform(0.5, 3);
        } else if (pick < 0.92) {
            hands.Tap(VK_ESCAPE, now); // a pause in the middle of the drive
        } else if (pick < 0.93) {
            ++counts.focusLosses;
            if (Chance(0.5)) WndProc(hWnd, WM_KILLFOCUS, 0, 0);
            else WndProc(hWnd, WM_SYSCOMMAND, Either(SC_SCREENSAVE, SC_MONITORPOWER), 0);
        } else if (pick < 0.95) {
            StrayKey(now);
        } // else coasting
    }

    ScriptedDriver& driver;
    PlayerHands hands;
    std::mt19937 rng;
    bool finishing = false;
    int lastScreen = -1;
    double nextAction = 0;
    int menuTarget = 0;
    long menuVisits = 0; // every fourth goes to the about page
    int missionTarget = 0;
    bool leaveSelection = false;
    bool leavePause = false, resumeByEscape = false;
    double pauseDwell = 0;
    bool driveOver = false, zoneDrive = false;
    double driveEnd = 0, manoeuvreEnd = 0, slowSince = -1, wreckedSince = -1;
    double backingUntil = 0;
    float slowFrom[2] = {0, 0}; // where the gas was held from without getting on
    int backOffs = 0;
    std::vector<uint32_t> route; // empty: random manoeuvres
    size_t leg = 0;
    float goalX = 0, goalY = 0;
};
