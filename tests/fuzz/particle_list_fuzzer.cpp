// The particle list as start-up reads it, with the particle textures loaded first, and
// one emitter made of every type it gave, as the player's car makes them.
#include <new>

#include "engine/ParticleEmitter.h"
#include "engine/ParticleTypeList.h"
#include "engine/TextureManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool texturesLoaded = (textures.LoadFolder(DataSetPath("particlai/").c_str()), true);
    (void)texturesLoaded;
    WriteFuzzInput("particlai.txt", data, size);
    KParticleTypeList list;
    list.Load(FuzzFolder().c_str());
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    const float target[3] = {1.0f, 2.0f, 3.0f};
    for (int i = 0; i < list.count; ++i) {
        KParticleEmitter emitter;
        emitter.Create(&list.types[i], origin, target);
        emitter.Destroy();
    }
    list.Clear();
    return 0;
}
