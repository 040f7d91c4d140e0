/*
 * Opens the OpenAL device, or one supplied by a test hook, and makes its context current. It then
 * loads each wave file of a folder into a buffer, stored with its file name in the next free slot.
 * Load decodes through the shared reader and UploadSamples hands the samples to OpenAL; a slot
 * counts only after both succeed. Find turns a name into a buffer id for sources, UpdateListener
 * moves the listener to the point it follows, and Shutdown deletes the buffers and closes the
 * device.
 */
#include "engine/SoundSystem.h"

#include <cstdio>
#include <cstring>

#include "engine/Boxes.h"
#include "engine/FileList.h"
#include "engine/GameValues.h"
#include "engine/Paths.h"

namespace {

// Both null by default: alcOpenDevice(nullptr) opens the system's default device, and the context
// gets no attributes.
SoundSystemHooks deviceHooks = {nullptr, nullptr};

} // namespace

void SetSoundSystemHooks(const SoundSystemHooks* hooks) {
    // Copied by value, so the caller's struct need not outlive the call.
    deviceHooks = hooks ? *hooks : SoundSystemHooks{nullptr, nullptr};
}

KSoundSystem::KSoundSystem()
    : device(nullptr), context(nullptr), buffers{}, names{}, count(0), listenerPos(nullptr),
      orientation{0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}, initialized(false), loaded(false) {}

void KSoundSystem::Init() {
    // With sound off, initialized stays false, so Find and UpdateListener do nothing.
    if (!garsIj) {
        std::fputs(" (garsas isjungtas)", stdout);
        return;
    }
    device = deviceHooks.openDevice ? deviceHooks.openDevice() : alcOpenDevice(nullptr);
    if (!device) {
        ShowError("Klaida inicializuojant garso irengini");
        return;
    }
    context = alcCreateContext(device, deviceHooks.contextAttributes);
    if (!context) {
        ShowError("Klaida sukuriant garso irenginio konteksta: %d", alcGetError(device));
        CloseDevice();
        return;
    }
    if (!alcMakeContextCurrent(context)) {
        ShowError("Klaida: nepavyko garso irenginio konteksto padaryti darbiniu: %d", alcGetError(device));
        CloseDevice();
        return;
    }
    alListener3f(AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alListenerfv(AL_ORIENTATION, orientation);
    if (alGetError() != AL_NO_ERROR) {
        ShowError("Klaida inicializuojant garsa");
        // Nothing uses a device that is not initialised, so it is not kept open either.
        alcMakeContextCurrent(nullptr);
        CloseDevice();
        return;
    }
    garsIj = true;
    initialized = true;
}

// The context is destroyed before its device is closed.
void KSoundSystem::CloseDevice() {
    if (context) alcDestroyContext(context);
    context = nullptr;
    alcCloseDevice(device);
    device = nullptr;
}

void KSoundSystem::Load(const char* path) {
    const char* name = GetFileName(path);
    // Checked before any buffer is made, so a full table costs no OpenAL object.
    if (count >= capacity) {
        ShowWarning("Pasiektas garsu limitas");
        return;
    }
    // The name is cut to 31 characters; Find compares whole names, so a 40-character name is then
    // never found by its full spelling.
    if (std::strlen(name) >= nameSize) ShowWarning("Garso pavadinimas '%s' per ilgas, bus sutrumpintas", name);

    // The slot at count is filled but taken only by the increment at the end, so a failed file
    // leaves it for the next one.
    ALuint& buffer = buffers[count];
    buffer = 0;
    alGetError(); // a stale error must not be blamed on this file
    alGenBuffers(1, &buffer);
    const ALenum genError = alGetError();
    if (genError != AL_NO_ERROR) ShowError("Klaida alGenBuffers: %d", genError);

    try {
        reader.Load(path);
    } catch (const char* message) {
        ShowError("Klaida uzkraunant garsa '%s': %s", path, message);
        reader.Free();
        if (buffer) alDeleteBuffers(1, &buffer);
        buffer = 0;
        return;
    }
    const bool uploaded = UploadSamples(path, buffer);
    // The decoded samples are released whether or not OpenAL accepted them.
    reader.Free();
    if (!uploaded) return;

    std::strncpy(names[count], name, nameSize - 1);
    names[count][nameSize - 1] = '\0';
    ++count;
}

// Without a buffer the sound keeps its slot with id 0, so its name still answers; data
// that OpenAL refuses (a size that is not whole sample frames) is a bad file and takes
// no slot.
bool KSoundSystem::UploadSamples(const char* path, ALuint buffer) {
    alBufferData(buffer, reader.alFormat, reader.samples, static_cast<ALsizei>(reader.dataBytes),
                 static_cast<ALsizei>(reader.sampleRate));
    // The alGenBuffers error was already read, so this is the error of alBufferData alone.
    const ALenum error = alGetError();
    if (buffer == 0) {
        ShowError("Klaida uzkraunant garsa '%s': alBufferData", path);
        return true;
    }
    if (error == AL_NO_ERROR) return true;
    ShowError("Klaida uzkraunant garsa '%s': alBufferData", path);
    alDeleteBuffers(1, &buffer);
    buffers[count] = 0;
    return false;
}

void KSoundSystem::LoadFolder(const char* dir) {
    KFileList list;
    list.List(dir, "wav");
    // loaded is still set, so Shutdown deletes whatever buffers were made.
    if (list.count == 0) ShowWarning("Nerasta garsu aplanke '%s'", dir);
    while (const char* path = list.Next())
        Load(path);
    loaded = true;
    list.Clear();
}

ALuint KSoundSystem::Find(const char* name) const {
    if (!garsIj || !initialized) return 0;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return buffers[i];
    // Only a name missing from a working device's table shows a box.
    ShowError("Garsas %s nerastas", name);
    return 0;
}

void KSoundSystem::UpdateListener() {
    // listenerPos stays null until an owner sets it, and the listener does not move until then.
    if (garsIj && initialized && listenerPos) alListenerfv(AL_POSITION, listenerPos);
}

void KSoundSystem::Shutdown() {
    if (loaded) alDeleteBuffers(count, buffers);
    count = 0;
    if (initialized) {
        // The context is released and destroyed before the device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        context = nullptr;
        if (!alcCloseDevice(device)) ShowError("Klaida atlaisvinant garso irengini");
        device = nullptr;
    }
    initialized = false;
    loaded = false;
}
