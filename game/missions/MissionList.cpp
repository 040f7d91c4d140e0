/*
 * Builds the two missions, loads each description and picture by mission number, and tracks which
 * missions are open. Select starts a mission and resets the car. Update runs the mission each
 * frame; once it reports FINISHED, RecordResult updates the statuses and asks for the selection
 * screen. The draw hooks forward to the current mission only after Create has set loaded.
 */
#include "game/missions/MissionList.h"

#include <cstdio>
#include <string>

#include "engine/TextureManager.h"
#include "game/car/Car.h"
#include "game/missions/Misija01.h"
#include "game/missions/Misija02.h"
#include "game/shared/ScreenState.h"

KMissionList::KMissionList()
    : missions(), current(nullptr), currentIndex(0), won(0), resultPending(false), status(), loaded(false),
      running(false) {}

void KMissionList::LoadDescription(int index, const char* gameDir) {
    const int number = index + 1;
    char folder[48];
    // Index 0 gives mission number 1 and the path duomenys/misijos/m01/apr.txt, which is 28
    // characters and well inside 48.
    std::snprintf(folder, sizeof folder, "duomenys/misijos/m%02i/apr.txt", number);
    // The game directory can be as long as a path gets, so the path is not built in a
    // buffer of fixed size.
    const std::string path = std::string(gameDir ? gameDir : "") + folder;
    KMisija& mission = *missions[index];
    mission.text.Load(path.c_str());
    // A description with no lines leaves title null.
    mission.title = mission.text.count > 0 ? mission.text.lines[0] : nullptr;
    char picture[24];
    // Index 0 gives "m01.tga".
    std::snprintf(picture, sizeof picture, "m%02i.tga", number);
    mission.picture = textures.Find(picture);
    // Every mission starts locked, and Create then opens the first.
    status[index] = MISSION_LOCKED;
}

void KMissionList::Create(const char* gameDir) {
    missions[0] = new KMisija01();
    missions[1] = new KMisija02();
    for (int i = 0; i < missionCount; ++i) LoadDescription(i, gameDir);
    currentIndex = 0;
    status[0] = MISSION_OPEN;
    loaded = true;
    // The draw hooks test only loaded, so current must point at a mission before any Select.
    current = missions[0];
}

void KMissionList::Select(int index) {
    // An index past the end takes the last mission; 5 becomes 1.
    if (index > missionCount - 1) index = missionCount - 1;
    // Nothing chooses a negative index, but it would read before the table.
    if (index < 0) index = 0;
    currentIndex = index;
    current = missions[index];
    if (current) {
        // Start does nothing after the first time, so Restart is what rewinds a mission that is
        // chosen again.
        current->Start();
        current->Restart();
    }
    running = true;
    resultPending = false;
    playerCar.Reset();
}

void KMissionList::RecordResult() {
    if (current->won) {
        status[currentIndex] = MISSION_DONE;
        // Winning the last mission opens nothing further.
        if (currentIndex + 1 < missionCount) status[currentIndex + 1] = MISSION_OPEN;
        won = 1;
    } else {
        won = 0;
    }
    resultPending = true;
    RequestState(STATE_MISSION_SELECT);
}

void KMissionList::Update() {
    // Nothing runs until a mission has been selected.
    if (!running || !current) return;
    current->Update();
    // A mission that stays FINISHED is recorded again on each later call.
    if (current->state == MISSION_FINISHED) RecordResult();
}

void KMissionList::DrawScene() {
    if (loaded) current->DrawScene();
}

void KMissionList::DrawShadows() {
    if (loaded) current->DrawShadows();
}

void KMissionList::DrawBlended() {
    if (loaded) current->DrawBlended();
}

void KMissionList::DrawHud() {
    if (loaded) current->DrawHud();
}

void KMissionList::DrawMap() {
    if (loaded) current->DrawMap();
}

void KMissionList::ReleaseAll() {
    for (KMisija* mission : missions)
        if (mission) mission->Release();
}
