// OpenAL's output names, or a test's.
#include "platform/sound_devices.h"

#include <AL/alc.h>

namespace {

// Null means the real OpenAL queries are used.
const SoundDeviceHooks* activeHooks = nullptr;

} // namespace

void SetSoundDeviceHooks(const SoundDeviceHooks* hooks) {
    activeHooks = hooks;
}

const char* SoundDeviceSpecifiers() {
    // With a null device, OpenAL returns every output name, separated by nulls and ended by a
    // double null. The hooks replace both queries together.
    return activeHooks ? activeHooks->specifiers() : alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
}

const char* DefaultSoundDeviceSpecifier() {
    return activeHooks ? activeHooks->defaultSpecifier() : alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
}
