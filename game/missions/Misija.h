// A mission: its description and picture for the selection screen, its clock and its
// target zone, and nine operations that the mission list, the renderer and the
// minimap call. Missions live until the process ends; nothing deletes them.
#pragma once

#include <GL/gl.h>

#include "engine/TextBlock.h"
#include "game/missions/MissionTimer.h"
#include "game/missions/Zone.h"

enum MissionStateId {
    MISSION_RESET = 0,
    MISSION_RUNNING = 1,
    MISSION_DECIDED = 2, // only for the rest of the Update that decided it
    MISSION_FINISHED = 3,
};

class KMisija {
public:
    const char* title; // the description's first line, inside `text`; null without one
    GLuint picture;
    KTextBlock text;
    int state;
    bool won;
    bool started; // Start has set the mission up
    KMissionTimer timer;
    KZone zone;

    KMisija();

    // Sets the mission up the first time it is chosen.
    virtual void Start() = 0;
    // Every time it is chosen, right after Start.
    virtual void Restart() = 0;
    virtual void Update() = 0;
    virtual void DrawScene() = 0;
    virtual void DrawShadows() = 0;
    virtual void DrawBlended() = 0;
    virtual void DrawHud() = 0;
    // Inside the minimap's world-to-map transform.
    virtual void DrawMap() = 0;
    virtual void Release() = 0;

protected:
    // No one deletes a mission through this class.
    ~KMisija() = default;
};
