// Loads the generated data set from the build output's duomenys/ the way the start-up
// does: the textures of the texture, mission and particle folders, the models of the
// scenery and car folders, the car descriptions, the map and the GUI textures, with the
// game's fixed GL state, at best quality. Needs a current GL context.
#pragma once

#include <string>

#include "engine/GameValues.h"
#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/Map.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"

inline std::string GameDataFolder() { return std::string(FELMORA_OUTPUT_DIR) + "/duomenys/"; }

// False when the map did not load (its box has been shown).
inline bool LoadGameDataSet() {
    LoadSettingsFrom(FELMORA_OUTPUT_DIR "/");
    kitiNust = true;
    ApplyQualityPresets();
    InitGLState();
    const std::string data = GameDataFolder();
    for (const char* folder : {"teksturos/", "misijos/", "particlai/"}) textures.LoadFolder((data + folder).c_str());
    models.LoadFolder((data + "modeliai/").c_str());
    models.multiTexCoords = true;
    models.LoadFolder((data + "auto_modeliai/").c_str());
    models.multiTexCoords = false;
    carDescs.LoadFolder((data + "auto/").c_str());
    const bool mapLoaded = gameMap.Load((data + "MAP/Alytus.MAP").c_str());
    textures.LoadFolder((data + "GUI/").c_str());
    return mapLoaded;
}

inline void FreeGameDataSet() {
    gameMap.Free();
    carDescs.Clear();
    models.DestroyAll();
    textures.DeleteAll();
}
