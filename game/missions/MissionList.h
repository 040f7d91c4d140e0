// The game's two missions: built once at start-up with their descriptions and
// pictures, each with its status, the one being driven run once per frame, its result
// handed to the mission selection, and the draw hooks forwarded to it.
#pragma once

#include "game/missions/Misija.h"

enum MissionStatus {
    MISSION_LOCKED = 0,
    MISSION_OPEN = 1,
    MISSION_DONE = 2,
};

class KMissionList {
public:
    static const int missionCount = 2;

    KMisija* missions[missionCount]; // never freed
    KMisija* current;
    int currentIndex;
    int won; // 1 when the mission that finished last was won
    bool resultPending; // a finished mission's result waits for the selection screen
    int status[missionCount]; // in memory only: every run starts with the first open
    bool loaded;
    bool running; // a mission has been chosen at least once

    KMissionList();

    // gameDir ends in its separator. The pictures must already be loaded.
    void Create(const char* gameDir);
    // Starts the mission of that index (clamped to the missions there are) and puts
    // the player car at the start.
    void Select(int index);
    // Runs the current mission; when it has finished, records its result and asks
    // for the mission selection.
    void Update();

    void DrawScene();
    void DrawShadows();
    void DrawBlended();
    void DrawHud();
    void DrawMap();
    void ReleaseAll();

private:
    void LoadDescription(int index, const char* gameDir);
    void RecordResult();
};

extern KMissionList missionList;
