// The map as start-up loads it: after the textures, the models and the car descriptions
// of the generated data set, which its names, outlines and parked cars resolve against.
#include "engine/ModelList.h"
#include "engine/TextureManager.h"
#include "game/cardesc/CarDescList.h"
#include "game/town/Map.h"
#include "fuzz/FuzzSupport.h"
#include "platform/random.h"

namespace {

bool LoadWhatTheMapNeeds() {
    textures.LoadFolder(DataSetPath("teksturos/").c_str());
    models.LoadFolder(DataSetPath("modeliai/").c_str());
    models.LoadFolder(DataSetPath("auto_modeliai/").c_str());
    carDescs.LoadFolder(DataSetPath("auto/").c_str());
    return models.count > 0 && carDescs.count > 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = LoadWhatTheMapNeeds();
    if (!ready) __builtin_trap();
    const std::string path = WriteFuzzInput("Alytus.MAP", data, size);
    // The parked cars draw their descriptions at random: the same input, the same run.
    GameSrand(1);
    gameMap.Load(path.c_str());
    gameMap.Free();
    return 0;
}
