// The real game's window as the end-to-end tests watch and play it. The game puts a
// whole new picture into its window every frame, so the waits here count frames and
// compare pictures; none relies on how long a frame takes. The time limits are
// ceilings for a game that stopped drawing, never what a test waits for.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ScreenPictures.h"
#include "support/X11Client.h"

// A picture of the window: RGB rows from the bottom up, as X11Client::Capture gives them.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    bool Empty() const { return rgb.empty(); }
};

// A rectangle in window pixels, from the top left; an empty one is the whole picture.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// The area's pixels as a picture of its own (rows from the bottom up).
inline Shot Crop(const Shot& picture, const Area& area) {
    if (area.width <= 0 || area.height <= 0) return picture;
    Shot part;
    if (area.x < 0 || area.y < 0 || area.x + area.width > picture.width || area.y + area.height > picture.height)
        return part;
    part.width = area.width;
    part.height = area.height;
    for (int row = area.y + area.height - 1; row >= area.y; --row) {
        const size_t start = (static_cast<size_t>(picture.height - 1 - row) * picture.width + area.x) * 3;
        part.rgb.insert(part.rgb.end(), picture.rgb.begin() + start, picture.rgb.begin() + start + area.width * 3);
    }
    return part;
}

class GameScreen {
public:
    // How long a wait may take before it gives up.
    static constexpr double ceiling = 60;

    GameScreen(X11Client& x11, Window window) : x11(x11), window(window) {}
    ~GameScreen() { x11.ForgetFrames(window); }
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // The picture of a frame that came after the call; empty when none came.
    Shot Next() {
        Shot picture;
        if (x11.WaitForFrames(window, 1, ceiling)) picture.rgb = x11.Capture(window, picture.width, picture.height);
        return picture;
    }

    // Waits for a picture in which more than `share` of the pixels differ clearly from
    // `before`; false when the game showed none before the ceiling.
    bool WaitForChange(const Shot& before, double share, Shot& now) {
        return WaitFor(now, [&](const Shot& picture) { return ChangedShare(before.rgb, picture.rgb) > share; });
    }

    // Waits until the area stays as it is over several new frames: each of a row of
    // pictures, a few frames apart, differs hardly at all from the first of the row. A
    // fade, however slow its frames come, changes the area over the row. When it did
    // not settle within the time, `now` is the last picture.
    bool WaitForSettled(Shot& now, const Area& area = Area(), double seconds = ceiling) {
        const int span = 4;
        std::vector<Shot> recent;
        return WaitFor(now, [&](const Shot& picture) {
            recent.push_back(Crop(picture, area));
            if (recent.size() <= span) return false;
            recent.erase(recent.begin());
            for (size_t i = 1; i < recent.size(); ++i)
                if (ChangedShare(recent[0].rgb, recent[i].rgb, settledThreshold) > settledShare) return false;
            return true;
        }, 2, seconds);
    }

    // Presses the key and holds it down until more than `share` of the picture changed,
    // or the window closed (the game ended on it), then lets it go: a key that goes down
    // and up between two frames is never seen, and on a busy machine a frame may take
    // long. Auto-repeat is off meanwhile, as a player's short tap never repeats. False
    // when the game showed no change.
    bool Tap(const std::string& key, double share = 0.002) {
        const AutoRepeatSetting noRepeat(x11, false);
        const Shot before = Next();
        bool took = !before.Empty() && Xdotool("keydown " + key);
        Shot now;
        took = took && (WaitForChange(before, share, now) || Gone());
        Xdotool("keyup " + key);
        return took;
    }

    // The window closed (the game ended).
    bool Gone() {
        int width = 0, height = 0;
        return !x11.Size(window, width, height);
    }

private:
    // What differs between two pictures of a settled screen: a pixel or two of a car far
    // down the street, dithering; and how much of it.
    static constexpr int settledThreshold = 12;
    static constexpr double settledShare = 0.003;

    X11Client& x11;
    Window window;

    // The pictures of new frames, `frames` apart, until one meets the condition; false
    // when none did within the ceiling or the window is gone.
    template <typename Condition>
    bool WaitFor(Shot& now, Condition condition, int frames = 1, double seconds = ceiling) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        while (std::chrono::steady_clock::now() < end) {
            if (!x11.WaitForFrames(window, frames, 10)) {
                if (Gone()) return false;
                continue;
            }
            now.rgb = x11.Capture(window, now.width, now.height);
            if (!now.Empty() && condition(now)) return true;
        }
        return false;
    }

    static bool Xdotool(const std::string& arguments) {
        return std::system(("xdotool " + arguments).c_str()) == 0;
    }
};

// The game's title bar.
inline const char* GameTitle() { return "Korvat 3"; }

// Waits for the started game to finish loading and to show its window; 0 when it does
// not (the reason is added to the test's failures).
inline Window WaitForGameWindow(X11Client& x11, ChildProcess& game) {
    EXPECT_TRUE(game.Started());
    if (!game.WaitForOutput("\n\nPaleidziamas zaidimas...", 120)) {
        ADD_FAILURE() << "the game did not start:\n" << game.Stdout() << game.Stderr();
        return 0;
    }
    Window window = 0;
    ChildProcess::WaitUntil(60, [&] { return (window = x11.FindWindow(GameTitle(), game.Pid())) != 0; });
    EXPECT_NE(window, 0u) << "no window titled " << GameTitle();
    return window;
}

// Gives the window the keyboard, as a click on it would.
inline bool FocusWindow(Window window) {
    return std::system(("xdotool windowfocus --sync " + std::to_string(window)).c_str()) == 0;
}

// The started game's window once it shows and has the keyboard, ready to be played;
// 0 when it does not (the reason is added to the test's failures).
inline Window WaitForFocusedGameWindow(X11Client& x11, ChildProcess& game) {
    const Window window = WaitForGameWindow(x11, game);
    if (window == 0) return 0;
    if (FocusWindow(window)) return window;
    ADD_FAILURE() << "the game's window did not take the keyboard";
    return 0;
}
