// One OpenAL source playing one sound-effect buffer, once or looping, at a point that
// its owner keeps moving.
#pragma once

#include <AL/al.h>

class KSoundSource {
public:
    ALuint source;
    ALint state;           // the last AL_SOURCE_STATE read by Update
    const float* position; // x, y, z, owned by the owner
    bool created;
    bool playing; // Play ran and Update has not yet seen the source stopped

    KSoundSource();

    void Create(ALuint buffer, const float* position, bool loop);
    void Update();
    // Starts the sound unless it is already playing, so calling it every frame starts
    // it once.
    void Play();
    void Stop();
    // Stops the sound but leaves noticing it to Update.
    void Halt();
    void Destroy();
};
