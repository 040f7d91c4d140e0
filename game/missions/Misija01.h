// The first mission: drive into the target zone before the 60-second clock runs out.
#pragma once

#include "game/missions/Misija.h"

class KMisija01 final : public KMisija {
public:
    void Start() override;
    void Restart() override;
    // Decides in the first frame the car is inside the zone or the clock is out; when
    // both happen in one frame the mission is lost.
    void Update() override;
    void DrawScene() override {}
    void DrawShadows() override {}
    void DrawBlended() override {}
    void DrawHud() override;
    void DrawMap() override;
    void Release() override;
};
