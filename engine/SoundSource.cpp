/*
 * Wraps one OpenAL source that plays a single buffer at a point owned by someone else. Create
 * makes the source once and sets its buffer, looping and distance fade. Play, Stop and Halt start
 * or stop it, while Update, called each frame, copies the owner's point into the source and clears
 * playing once OpenAL reports the sound stopped. Destroy releases the source, and Create may then
 * run again.
 */
#include "engine/SoundSource.h"

#include <cstdio>

#include "engine/Boxes.h"
#include "engine/GameValues.h"
#include "engine/SoundSystem.h"

namespace {

// Every source of the game fades with distance at this rate.
const float rolloffFactor = 0.07f;

} // namespace

KSoundSource::KSoundSource() : source(0), state(0), position(nullptr), created(false), playing(false) {}

void KSoundSource::Create(ALuint buffer, const float* point, bool loop) {
    // With sound off or no open device, created stays false, so Play and Stop only move the flag
    // and Destroy does nothing.
    if (!garsIj || !soundSystem.initialized) return;
    if (created) {
        ShowError("Klaida: garsas kuriamas antra karta");
        return;
    }
    source = 0;
    // Clears any earlier error, so the check below reports only alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) std::fputs("\n  Klaida: alGenSources", stdout);
    position = point;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, 1.0f);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_ROLLOFF_FACTOR, rolloffFactor);
    created = true;
}

void KSoundSource::Update() {
    if (!created || !playing) return;
    // The point is read on every update, so the sound follows its owner; a null pointer leaves the
    // source where it is.
    if (position) alSourcefv(source, AL_POSITION, position);
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) playing = false;
}

// With sound off the flag is still set, so the owner's logic runs as with sound on.
void KSoundSource::Play() {
    if (playing) return;
    if (created) alSourcePlay(source);
    playing = true;
}

void KSoundSource::Stop() {
    if (!playing) return;
    if (created) alSourceStop(source);
    playing = false;
}

void KSoundSource::Halt() {
    if (playing && created) alSourceStop(source);
}

void KSoundSource::Destroy() {
    if (!created) return;
    // Stopped before deletion, since a playing source may not be deleted.
    alSourceStop(source);
    alDeleteSources(1, &source);
    created = false;
    playing = false;
}
