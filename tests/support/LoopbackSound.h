// OpenAL Soft's loopback device in place of the default one while the object lives:
// nothing is mixed until the test renders it, so how far a source has played is how far
// the test advanced it, however fast or slow the machine runs the test. Make the object
// before the sound system's Init (directly or through the game's start-up) and let it
// go after the sound system's Shutdown.
#pragma once

#include <AL/alc.h>
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/SoundSystem.h"

class LoopbackSound {
public:
    static const int rate = 44100; // output frames per second, 16-bit stereo

    LoopbackSound() {
        static const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_SHORT_SOFT, ALC_FREQUENCY, rate, 0};
        static const SoundSystemHooks hooks = {Open, attributes};
        SetSoundSystemHooks(&hooks);
    }
    ~LoopbackSound() { SetSoundSystemHooks(nullptr); }
    LoopbackSound(const LoopbackSound&) = delete;
    LoopbackSound& operator=(const LoopbackSound&) = delete;

    // Mixes so many seconds of output (to the nearest frame) and returns it, left and
    // right interleaved.
    std::vector<int16_t> Advance(double seconds) {
        std::vector<int16_t> output;
        if (!Opened() || soundSystem.device != Opened()) {
            ADD_FAILURE() << "the sound system is not on the loopback device";
            return output;
        }
        const long frames = std::lround(seconds * rate);
        output.resize(2 * static_cast<size_t>(frames));
        Render()(Opened(), output.data(), static_cast<ALCsizei>(frames));
        return output;
    }

private:
    static ALCdevice*& Opened() {
        static ALCdevice* device = nullptr;
        return device;
    }
    static LPALCRENDERSAMPLESSOFT Render() {
        return reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    }
    static ALCdevice* Open() {
        Opened() = nullptr;
        if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
            ADD_FAILURE() << "this OpenAL has no loopback device";
            return nullptr;
        }
        const auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        const auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        ALCdevice* device = open(nullptr);
        if (device && !supported(device, rate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
            ADD_FAILURE() << "the loopback device cannot render 16-bit stereo at " << rate << " Hz";
            alcCloseDevice(device);
            device = nullptr;
        }
        Opened() = device;
        return device;
    }
};
