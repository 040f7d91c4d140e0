// The second mission: free driving, which never ends; the player leaves it through the
// pause menu.
#pragma once

#include "game/missions/Misija.h"

class KMisija02 final : public KMisija {
public:
    void Start() override;
    void Restart() override;
    void Update() override;
    void DrawScene() override {}
    void DrawShadows() override {}
    void DrawBlended() override {}
    void DrawHud() override {}
    void DrawMap() override {}
    void Release() override;
};
