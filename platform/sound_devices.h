// The names of OpenAL's sound outputs, as alcGetString gives them without a device.
#pragma once

// A sequence of NUL-terminated names ended by an empty one (ALC_DEVICE_SPECIFIER), or
// null when OpenAL lists none.
const char* SoundDeviceSpecifiers();
// The default output's name (ALC_DEFAULT_DEVICE_SPECIFIER), or null.
const char* DefaultSoundDeviceSpecifier();

// Tests put made-up outputs in place of OpenAL's; null restores OpenAL's.
struct SoundDeviceHooks {
    const char* (*specifiers)();
    const char* (*defaultSpecifier)();
};
void SetSoundDeviceHooks(const SoundDeviceHooks* hooks);
