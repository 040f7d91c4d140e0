// Watches a long run of the whole game frame by frame: what must hold in every frame
// (finite values in the player car, the camera and every traffic car, every car inside
// the town's walls, a valid screen state with its own draw and key functions, a pause
// only while driving with its millisecond step and the mouse free, no pause overlay
// outside driving, help and map only while their keys are down, cursors and fades in
// their ranges, no box, no frame that takes too long, no car held in contact for a
// minute), and what the run went through (screens entered and the frames spent in
// each, details opened, drives of each mission, wins and losses, the pause's ways out,
// help and map shown, collisions with the scenery and the traffic, wrecks, distance
// and top speed). Call BeforeFrame and AfterFrame around every frame.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Mouse.h"
#include "game/app/Frame.h"
#include "game/app/KeyHandlers.h"
#include "game/app/Keys.h"
#include "game/app/Screens.h"
#include "game/car/Car.h"
#include "game/car/CollisionQuery.h"
#include "game/cardesc/CarDesc.h"
#include "game/gui/Gui.h"
#include "game/missions/MissionList.h"
#include "game/shared/CameraValues.h"
#include "game/shared/MenuChoices.h"
#include "game/shared/Settings.h"
#include "game/traffic/Traffic.h"
#include "platform/messages.h"
#include "support/RandomPlayer.h"

class SoakWatch {
public:
    static constexpr float townEdge = 2000.0f;   // the walls keep every car inside +-2000
    static constexpr double longestFrame = 10.0; // real seconds; a longer frame is a hang
    static constexpr double longestContact = 60.0; // simulated seconds

    struct Counts {
        long frames = 0, drawnFrames = 0;
        double simulated = 0, real = 0, slowestFrame = 0;
        long entries[RandomPlayer::screenCount] = {};
        long framesIn[RandomPlayer::screenCount] = {};
        long detailsOpened = 0;
        long drives[KMissionList::missionCount] = {};
        long wins = 0, losses = 0;
        long resumes = 0, leaves = 0; // pause ends: back to driving, out to the main menu
        long helpFrames[RandomPlayer::screenCount] = {};
        long mapFrames = 0;
        long hitFrames = 0, sceneryHits = 0, trafficHits = 0, wrecks = 0;
        double distance = 0;
        float topSpeedKmh = 0;
    };
    Counts counts;
    std::vector<std::string> faults; // the first of each kind, with its frame
    std::map<std::string, long> faultCounts;

    explicit SoakWatch(size_t boxesAllowed = 0) : boxesSeen(boxesAllowed) {}

    void BeforeFrame(double step) {
        this->step = step;
        pausedBefore = paused;
        changeBefore = stateChange;
        detailsBefore = gui.missionSelect.details;
        pendingBefore = missionList.resultPending;
    }

    void AfterFrame(bool drawn, double realSeconds, size_t boxes) {
        ++counts.frames;
        counts.drawnFrames += drawn;
        counts.simulated += step;
        counts.real += realSeconds;
        counts.slowestFrame = std::max(counts.slowestFrame, realSeconds);
        if (realSeconds > longestFrame) Fault("a frame took longer than the longest allowed");
        if (boxes != boxesSeen) Fault("a message box");
        boxesSeen = boxes;
        CountScreens();
        CheckState();
        CheckPause();
        CheckOverlays();
        CheckPlayer();
        CheckTraffic();
        if (gameState == STATE_DRIVING) CountDriving();
    }

    std::string Report() const {
        static const char* const names[] = {"start logo", "main menu", "mission selection", "driving",
                                            "about page", "end logo", "quit", "pause"};
        char line[400];
        std::snprintf(line, sizeof line,
                      "%ld frames (%ld drawn), %.0f simulated s, %.1f real s (slowest frame %.3f s)\n", counts.frames,
                      counts.drawnFrames, counts.simulated, counts.real, counts.slowestFrame);
        std::string text = line;
        for (int s = 0; s < RandomPlayer::screenCount; ++s) {
            std::snprintf(line, sizeof line, "  %-18s entered %5ld times, %7ld frames, help shown in %ld\n", names[s],
                          counts.entries[s], counts.framesIn[s], counts.helpFrames[s]);
            text += line;
        }
        std::snprintf(line, sizeof line,
                      "  details opened %ld; drives of mission 1: %ld, of mission 2: %ld; %ld won, %ld lost\n"
                      "  pause ended %ld times back to driving, %ld times out to the menu; map shown in %ld frames\n"
                      "  collisions: %ld with the scenery, %ld with traffic cars (%ld frames touching), %ld wrecks\n"
                      "  %.1f km driven, top speed %.0f km/h\n",
                      counts.detailsOpened, counts.drives[0], counts.drives[1], counts.wins, counts.losses,
                      counts.resumes, counts.leaves, counts.mapFrames, counts.sceneryHits, counts.trafficHits,
                      counts.hitFrames, counts.wrecks, counts.distance / 1000, counts.topSpeedKmh);
        text += line;
        for (const std::string& fault : faults) text += "  FAULT " + fault + " (" + std::to_string(faultCounts.at(Kind(fault))) + " times)\n";
        return text;
    }

private:
    static std::string Kind(const std::string& fault) { return fault.substr(fault.find(": ") + 2); }

    void Fault(const std::string& what) {
        if (faultCounts[what]++ == 0) faults.push_back("frame " + std::to_string(counts.frames) + ": " + what);
    }
    void Require(bool holds, const char* what) {
        if (!holds) Fault(what);
    }
    static bool Finite(std::initializer_list<float> values) {
        return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    }
    static bool InTown(const float* pos) { return std::fabs(pos[0]) <= townEdge && std::fabs(pos[1]) <= townEdge; }

    // A frame that asks for another state still shows the screen it began on (unless
    // it began by entering one).
    void CountScreens() {
        const int screen = stateChange && !changeBefore && shown >= 0 ? shown : RandomPlayer::Screen();
        if (screen < 0 || screen >= RandomPlayer::screenCount) return;
        ++counts.framesIn[screen];
        if (showHelp) ++counts.helpFrames[screen];
        if (screen != shown) {
            ++counts.entries[screen];
            if (shown == RandomPlayer::pauseScreen) ++(screen == STATE_DRIVING ? counts.resumes : counts.leaves);
            if (screen == STATE_DRIVING && shown != RandomPlayer::pauseScreen) {
                ++counts.drives[std::clamp(missionList.currentIndex, 0, KMissionList::missionCount - 1)];
                Require(gui.pause.alpha <= 0.0f, "a new drive begins under the pause overlay");
            }
            shown = screen;
        }
        if (screen == STATE_MISSION_SELECT && detailsBefore == 0 && gui.missionSelect.details == 1) ++counts.detailsOpened;
        if (!pendingBefore && missionList.resultPending) ++(missionList.won == 1 ? counts.wins : counts.losses);
    }

    void CheckState() {
        Require(gameState >= STATE_START_LOGO && gameState <= STATE_QUIT, "the game state is outside 0..6");
        Require(stateChange || gameState == nextState, "the game state is not the one last requested");
        Require(gameState == STATE_QUIT || !settings.quit, "the game ends outside the quit state");
        static const StateCallback draws[] = {DrawStartLogoScreen, DrawMenuScreen, DrawMissionSelectScreen,
                                              DrawDrivingScene, DrawAboutScreen, DrawEndLogoScreen};
        static const StateCallback inputs[] = {HandleStartLogoKeys, HandleMenuKeys, HandleMissionSelectKeys,
                                               HandleDrivingKeys, HandleAboutKeys, HandleEndLogoKeys};
        // The frame that asks for a change keeps its old functions until the next one.
        if (!stateChange && gameState >= STATE_MAIN_MENU && gameState <= STATE_END_LOGO) {
            Require(drawCallback == draws[gameState], "the screen is drawn by another state's function");
            const bool pauseKeys = gameState == STATE_DRIVING && paused && inputCallback == HandlePauseKeys;
            Require(inputCallback == inputs[gameState] || pauseKeys, "the keys go to another state's handler");
        }
        Require(menuChoice >= 0 && menuChoice < menuItems, "the main menu's cursor is off its items");
        Require(pauseChoice >= 0 && pauseChoice < pauseItems, "the pause menu's cursor is off its items");
        const KMissionSelect& selection = gui.missionSelect;
        Require(selection.selected >= 0 && selection.selected < KMissionList::missionCount, "no mission is selected");
        Require(selection.details == 0 || selection.details == 1, "the selection is neither list nor details");
        Require(std::isfinite(selection.scroll), "the selection's slide is not finite");
        Require(missionList.status[0] != MISSION_LOCKED, "the first mission is locked");
        for (int status : missionList.status)
            Require(status >= MISSION_LOCKED && status <= MISSION_DONE, "a mission's status is not one of the three");
        Require(missionList.status[0] != MISSION_DONE || missionList.status[1] != MISSION_LOCKED,
                "the first mission is done and the second still locked");
    }

    void CheckPause() {
        Require(!paused || gameState == STATE_DRIVING, "paused outside driving");
        if (!changeBefore && pausedBefore)
            Require(frameTime == 0.001f, "a paused frame's step is not one millisecond");
        if (!changeBefore && !pausedBefore)
            Require(std::fabs(frameTime - step) < 1e-5, "a frame's step is not the time that passed");
        if (gameState == STATE_DRIVING && !stateChange)
            Require(mouse.captured == !paused, "the mouse is held in the pause or free while driving");
        if (gameState != STATE_DRIVING) Require(gui.pause.alpha <= 0.0f, "the pause overlay shows outside driving");
    }

    void CheckOverlays() {
        Require(!showHelp || keys[VK_F1] != KEY_IDLE, "help shows with its key up and handled");
        Require(!showMap || keys['M'] != KEY_IDLE, "the map shows with its key up and handled");
        Require(gui.pause.alpha >= -0.01f && gui.pause.alpha <= 1.0f, "the pause overlay's fade is out of range");
        Require(gui.help.alpha >= 0.0f && gui.help.alpha <= 0.75f, "the help panel's fade is out of range");
        Require(gui.miniMap.alpha >= -0.01f && gui.miniMap.alpha <= 0.75f, "the map's fade is out of range");
    }

    void CheckPlayer() {
        const KCar& car = playerCar;
        Require(Finite({car.pos[0], car.pos[1], car.pos[2], car.candPos[0], car.candPos[1], car.basePos[0],
                        car.basePos[1], car.speed, car.wheelSpeed, car.heading, car.nextHeading, car.travelDir,
                        car.steer, car.rpm, car.life, car.fwd[0], car.fwd[1], car.moveDir[0], car.moveDir[1],
                        car.cameraPos[0], car.cameraPos[1], car.cameraPos[2]}),
                "a value of the player car is not finite");
        Require(Finite({cameraX, cameraY, cameraZ, cameraYaw, cameraPitch, lookAheadX, lookAheadY}),
                "a value of the camera is not finite");
        Require(InTown(car.pos), "the player car is outside the town");
        Require(car.life >= 0.001f && car.life <= 100.0f, "the player car's life is out of range");
        Require(car.speed >= 0.0f, "the player car's speed is negative");
        Require(car.desc && car.gear <= static_cast<uint32_t>(car.desc->gearCount), "the player car is in no gear it has");
    }

    void CheckTraffic() {
        Require(traffic.count == 64, "the traffic is not 64 cars");
        for (int i = 0; i < traffic.count; ++i) {
            const KAiCar& car = traffic.cars[i];
            if (!car.active) continue;
            Require(Finite({car.pos[0], car.pos[1], car.pos[2], car.nextPos[0], car.nextPos[1], car.heading, car.speed,
                            car.steer, car.wheelSpin}),
                    "a value of a traffic car is not finite");
            Require(InTown(car.pos), "a traffic car is outside the town");
            Require(car.speed >= 0.0f && car.speed <= KAiCar::topSpeed + 1e-3f, "a traffic car's speed is out of range");
        }
    }

    // The driving logic ran in this frame: its collision query holds the player's test.
    void CountDriving() {
        if (showMap) ++counts.mapFrames;
        const bool hit = collisionQuery.hit != 0;
        counts.hitFrames += hit;
        // A car held in contact for so long is locked into an obstacle, not driven against it.
        touching = hit ? touching + step : 0.0;
        Require(touching < longestContact, "the player's car has touched an obstacle for a minute on end");
        if (hit && !hitLastFrame) ++(collisionQuery.carHit ? counts.trafficHits : counts.sceneryHits);
        hitLastFrame = hit;
        const bool wrecked = playerCar.life <= 0.0011f;
        if (wrecked && !wreckedLastFrame) ++counts.wrecks;
        wreckedLastFrame = wrecked;
        counts.distance += playerCar.distMoved;
        counts.topSpeedKmh = std::max(counts.topSpeedKmh, playerCar.speedKmh);
    }

    size_t boxesSeen;
    double step = 0;
    bool pausedBefore = false, changeBefore = false, pendingBefore = false;
    int shown = -1; // the screen of the last frame that asked for no change
    int detailsBefore = 0;
    bool hitLastFrame = false, wreckedLastFrame = false;
    double touching = 0; // simulated seconds of contact on end
};
