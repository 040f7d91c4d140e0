// The OpenAL device, the listener and the table of sound effects loaded at start-up,
// each named by its file name.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/WaveFile.h"

class KSoundSystem {
public:
    static const int capacity = 16;
    static const int nameSize = 32; // a name holds at most 31 characters

    ALCdevice* device;
    ALCcontext* context;
    ALuint buffers[capacity];
    char names[capacity][nameSize];
    int count;
    const float* listenerPos; // the point the listener follows
    float orientation[6];     // "at" then "up"; the listener never turns
    bool initialized;         // device and context open and current
    bool loaded;              // the folder was processed, so Shutdown deletes buffers
    KWaveFile reader;

    KSoundSystem();

    void Init();
    void Load(const char* path);
    void LoadFolder(const char* dir);
    // The buffer of the sound with this exact name; 0 when there is none (a box when
    // sound is on and the device open, silently otherwise).
    ALuint Find(const char* name) const;
    void UpdateListener();
    void Shutdown();

private:
    void CloseDevice();
    bool UploadSamples(const char* path, ALuint buffer);
};

extern KSoundSystem soundSystem;

// Tests put a device of their own in place of the default one (one that mixes only when
// the test renders it, so a source's progress does not depend on how fast the machine
// runs), with the attributes its context is created with. Null restores the default
// device. The hooks are copied; the attributes must outlive the next Init.
struct SoundSystemHooks {
    ALCdevice* (*openDevice)();
    const ALCint* contextAttributes;
};
void SetSoundSystemHooks(const SoundSystemHooks* hooks);
