// The music track streamed through one OpenAL source with four queued buffers, one
// buffer refilled per frame. A looping track whose queue ran dry (frames slower than
// its four buffers last) is refilled whole and goes on.
#pragma once

#include <AL/al.h>

#include "engine/OggFile.h"

class KMusic : public KOggFile {
public:
    static const int bufferCount = 4;

    ALuint source;
    ALuint buffers[bufferCount];
    ALuint buffer; // the buffer being filled
    ALint state;   // the last AL_SOURCE_STATE read
    const float* position;
    bool created; // source and buffers exist
    bool resumed; // playback started by Resume, and no Pause or Stop since

    KMusic();

    // Opens the track and queues four chunks without starting playback.
    void Load(const char* path, const float* position, bool loop);
    void Update();
    void Resume();
    void Pause();
    void Stop();
    void Release();
    void QueueOne();

private:
    void RequeuePlayed();
    void RestartDry();
};

extern KMusic music;
