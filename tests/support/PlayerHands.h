// The keys a scripted player holds down, each with the simulated time at which it lets
// go: key messages go to the window procedure through the driver, presses at once and
// releases before the first frame at or after their time. A tap is let go before the
// next frame, so the frame in between sees the press.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/messages.h"
#include "support/ScriptedDriver.h"

class PlayerHands {
public:
    explicit PlayerHands(ScriptedDriver& driver) : driver(driver) {}

    // Lets go of every key whose time has come; call before each frame.
    void LetGoDue(double now) {
        for (size_t i = 0; i < held.size();) {
            if (held[i].until <= now) {
                driver.Release(held[i].key);
                held.erase(held.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }

    // Pressed now (unless already held) and held until now + seconds at least.
    void Hold(WPARAM key, double now, double seconds) {
        for (Held& h : held)
            if (h.key == key) {
                h.until = std::max(h.until, now + seconds);
                return;
            }
        driver.Press(key);
        held.push_back({key, now + seconds});
    }

    // Pressed now, let go before the next frame.
    void Tap(WPARAM key, double now) { Hold(key, now, 0.0); }

    // A press and a release both before the next frame: the game never sees the press.
    void Flick(WPARAM key) {
        if (IsHeld(key)) return;
        driver.Press(key);
        driver.Release(key);
    }

    // Lets go of the key now, when it is held.
    void LetGo(WPARAM key) {
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i].key == key) {
                driver.Release(key);
                held.erase(held.begin() + static_cast<long>(i));
                return;
            }
    }

    void LetGoAll() {
        for (const Held& h : held) driver.Release(h.key);
        held.clear();
    }

    bool IsHeld(WPARAM key) const {
        return std::any_of(held.begin(), held.end(), [key](const Held& h) { return h.key == key; });
    }

private:
    struct Held {
        WPARAM key;
        double until;
    };
    ScriptedDriver& driver;
    std::vector<Held> held;
};
