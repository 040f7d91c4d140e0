// A made-up machine for the launcher's tests: its displays with their modes, and its
// OpenAL outputs, in place of SDL's and OpenAL's while the object lives.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/display_devices.h"
#include "platform/sound_devices.h"

// Every other field stays zero from the value-initialisation, and dmFields marks exactly the four
// that are filled in.
inline DEVMODEA Mode(DWORD width, DWORD height, DWORD bits, DWORD hertz) {
    DEVMODEA mode{};
    mode.dmSize = 156;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmBitsPerPel = bits;
    mode.dmDisplayFrequency = hertz;
    return mode;
}

struct FakeDisplay {
    std::string name;
    std::vector<DEVMODEA> modes;
    DEVMODEA desktop;
};

class FakeMachine {
public:
    // Each construction puts the statics back to one display whose desktop mode equals its first
    // listed mode, 1280x1024 at 75 Hz, and one sound output that is also the default, so changes
    // made by an earlier test do not carry over.
    FakeMachine() {
        Displays() = {{"Fake Monitor",
                       {Mode(1280, 1024, 32, 75), Mode(1024, 768, 32, 60), Mode(800, 600, 32, 60)},
                       Mode(1280, 1024, 32, 75)}};
        SetSoundOutputs({"OpenAL Soft"}, "OpenAL Soft");
        SetDisplayDeviceHooks(&displayHooks);
        SetSoundDeviceHooks(&soundHooks);
    }
    ~FakeMachine() {
        SetDisplayDeviceHooks(nullptr);
        SetSoundDeviceHooks(nullptr);
    }

    // Public so that a test can replace the displays after construction; the hooks read this
    // vector on every call.
    static std::vector<FakeDisplay>& Displays() {
        static std::vector<FakeDisplay> displays;
        return displays;
    }

    // The names as OpenAL lists them; a null default means OpenAL names none.
    static void SetSoundOutputs(const std::vector<std::string>& names, const char* defaultName) {
        // Builds a list in the shape of OpenAL's specifier lists, each name ended by a null and
        // the whole ended by one more: {"A", "B"} gives "A\0B\0\0", and no names gives just "\0",
        // an empty list.
        SoundList().clear();
        for (const std::string& name : names)
            SoundList() += name + '\0';
        SoundList() += '\0';
        // Setting outputs always brings back a list that RemoveSoundList took away.
        HasSoundList() = true;
        // A null default is stored as an empty name with HasDefault false, so DefaultSpecifier
        // then returns null.
        DefaultName() = defaultName ? defaultName : "";
        HasDefault() = defaultName != nullptr;
    }
    // OpenAL gives no list at all (a null pointer).
    static void RemoveSoundList() { HasSoundList() = false; }

private:
    static std::string& SoundList() {
        static std::string list;
        return list;
    }
    static bool& HasSoundList() {
        static bool has = true;
        return has;
    }
    static std::string& DefaultName() {
        static std::string name;
        return name;
    }
    static bool& HasDefault() {
        static bool has = true;
        return has;
    }

    static int Count() { return static_cast<int>(Displays().size()); }
    static bool Name(int display, char* name, int size) {
        std::snprintf(name, static_cast<size_t>(size), "%s", Displays()[static_cast<size_t>(display)].name.c_str());
        return true;
    }
    static bool ModeOf(int display, int index, DEVMODEA* mode) {
        const std::vector<DEVMODEA>& modes = Displays()[static_cast<size_t>(display)].modes;
        // Past the last mode it answers false, which ends an enumeration by index: with the three
        // default modes, index 3 is the first false.
        if (index < 0 || index >= static_cast<int>(modes.size())) return false;
        *mode = modes[static_cast<size_t>(index)];
        return true;
    }
    static bool Desktop(int display, DEVMODEA* mode) {
        *mode = Displays()[static_cast<size_t>(display)].desktop;
        return true;
    }
    // c_str exposes the whole buffer, embedded nulls and final terminator included, so the caller
    // sees the complete list.
    static const char* Specifiers() { return HasSoundList() ? SoundList().c_str() : nullptr; }
    static const char* DefaultSpecifier() { return HasDefault() ? DefaultName().c_str() : nullptr; }

    // Static members, so the addresses given to the Set...Hooks calls stay valid for as long as
    // any FakeMachine installs them.
    static constexpr DisplayDeviceHooks displayHooks = {Count, Name, ModeOf, Desktop};
    static constexpr SoundDeviceHooks soundHooks = {Specifiers, DefaultSpecifier};
};
