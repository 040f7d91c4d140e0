#include "engine/Music.h"

#include <cstdio>

#include "engine/Boxes.h"

namespace {

// The music stands on the listener, so its loudness is this gain alone.
const float musicGain = 0.3f;
const float rolloffFactor = 0.07f;

} // namespace

KMusic::KMusic() : source(0), buffers{}, buffer(0), state(0), position(nullptr), created(false), resumed(false) {}

void KMusic::Load(const char* path, const float* point, bool looping) {
    if (created) Release();
    try {
        Open(path);
    } catch (const char* message) {
        ShowWarning("Klaida uzkraunant garsa '%s': %s", path, message);
        return;
    }
    loop = looping;
    position = point;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        ShowWarning("Klaida uzkraunant faila '%s': alGenSources", path);
        Close();
        return;
    }
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, musicGain);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE); // the decoder loops, OpenAL must not
    alSourcef(source, AL_ROLLOFF_FACTOR, rolloffFactor);
    for (ALuint& next : buffers) {
        alGenBuffers(1, &next);
        buffer = next;
        QueueOne();
    }
    created = true;
}

void KMusic::QueueOne() {
    if (!Fill()) {
        std::fputs("Baigesi duomenys\n", stdout);
        return;
    }
    alBufferData(buffer, alFormat, pcm, chunkBytes, sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

// The oldest played buffer, taken off the queue, refilled and queued again.
void KMusic::RequeuePlayed() {
    alSourceUnqueueBuffers(source, 1, &buffer);
    QueueOne();
}

// One buffer a frame keeps the cost of a frame even. A looping track whose source has
// stopped ran dry: every buffer then counts as played, even one queued since, so the
// queue is left as it is until playback starts again and refills all of it at once.
void KMusic::Update() {
    if (!created) return;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    const bool dry = loop && state == AL_STOPPED;
    if (!dry) {
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        if (processed > 0) RequeuePlayed();
    }
    if (position) alSourcefv(source, AL_POSITION, position);
    if (dry && resumed) RestartDry();
}

// A looping track stops only when its queue has run dry: one frame (or a stall of the
// machine) took longer than the queued music, or the game was paused just then.
// Playing the source again as it stands would repeat the chunks already heard, so every
// played buffer is refilled first; the music then goes on from where the decoder is,
// the first chunk not yet heard.
void KMusic::RestartDry() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) RequeuePlayed();
    alSourcePlay(source);
    alGetSourcei(source, AL_SOURCE_STATE, &state);
}

void KMusic::Resume() {
    if (!created) return;
    resumed = true;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (loop && state == AL_STOPPED)
        RestartDry();
    else if (state != AL_PLAYING)
        alSourcePlay(source);
}

void KMusic::Pause() {
    if (!created) return;
    resumed = false;
    alSourcePause(source);
}

void KMusic::Stop() {
    if (!created) return;
    resumed = false;
    alSourceStop(source);
}

void KMusic::Release() {
    if (!created) return;
    resumed = false;
    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(bufferCount, buffers);
    Close();
    created = false;
}
