// The two missions over a small data set of their own: descriptions in a temporary
// game folder, their pictures and the selection's marks as named entries of the
// texture table (no GL), and a road table that gives the player car its start spot.
// Everything goes back to a freshly started game when the fixture ends.
#pragma once

#include <cstring>
#include <string>

#include "engine/Road.h"
#include "engine/TextureManager.h"
#include "game/missions/MissionList.h"
#include "game/town/Map.h"
#include "support/GameState.h"
#include "support/TempFolder.h"

class MissionFixture {
public:
    static constexpr unsigned firstPicture = 11; // m01.tga, then m02.tga
    static constexpr unsigned lockTexture = 21;
    static constexpr unsigned doneTexture = 22;

    MissionFixture() {
        ResetGameGlobals();
        AddTexture("m01.tga", firstPicture);
        AddTexture("m02.tga", firstPicture + 1);
        AddTexture("spyna.tga", lockTexture);
        AddTexture("pereita.tga", doneTexture);
        for (KRoad& road : roads) road = KRoad{};
        roads[2].x2 = 100.0f; // the start spot, far from the first mission's zone
        roads[2].y2 = -500.0f;
        gameMap.roads = roads;
        gameMap.roadCount = 5;
    }
    ~MissionFixture() {
        gameMap.roads = nullptr;
        gameMap.roadCount = 0;
        textures.count = 0;
        ResetGameGlobals();
    }

    void WriteDescription(int number, const std::string& text) {
        folder.Write("duomenys/misijos/m0" + std::to_string(number) + "/apr.txt", text);
    }
    void WriteBothDescriptions() {
        WriteDescription(1, "Skubus siuntinys\nNuvaziuok iki tikslo per 60 s.\n");
        WriteDescription(2, "Laisvas vaziavimas\nJokio laikrodzio.\n");
    }
    void Create() { missionList.Create(folder.path.c_str()); }

    // Puts the car where the mission will see it in its next Update.
    static void PlaceCar(float x, float y, float z = 0.0f) {
        playerCar.pos[0] = x;
        playerCar.pos[1] = y;
        playerCar.pos[2] = z;
    }

    TempFolder folder;

private:
    static void AddTexture(const char* name, unsigned id) {
        std::strcpy(textures.names[textures.count], name);
        textures.ids[textures.count++] = id;
    }
    KRoad roads[5];
};
