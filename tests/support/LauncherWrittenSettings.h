// A settings file for the real game as the launcher writes it (its own writer), for
// an 800 x 600 window: the options a player ticked or left, and the names the
// launcher lists under the test's X server with OpenAL's null output.
#pragma once

#include <string>


struct GameOptions {
    const char* language = "LT"; // one of launcher::kalbStr
    bool vSync = false;
    bool shadows = true;
    bool motionBlur = false;
    bool bestQuality = true;
    bool sound = false;
    bool namesListed = false; // the display and sound device names the launcher finds; else empty
};

// Every box ticked, V-Sync as the launcher offers it (on), in the language; the window
// stays a window (full screen would change the mode of the X server the tests share).
inline GameOptions EveryOptionOn(const char* language) {
    GameOptions options;
    options.language = language;
    options.vSync = options.shadows = options.motionBlur = options.bestQuality = options.sound = true;
    options.namesListed = true;
    return options;
}

// The file's text (the launcher's headers stay out of the tests that include X11's,
// whose BOOL differs from the platform's).
std::string LauncherWrittenSettings(const GameOptions& options);
