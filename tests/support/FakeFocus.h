// A window of the platform's own list that has the focus, for tests without a display:
// what the game finds when it asks the platform whether a window of ours is focused.
// The record has no SDL window behind it; the test moves the focus by hand.
#pragma once

#include <memory>

#include "platform/window_record.h"

class FakeFocus {
public:
    FakeFocus() : window(AddWindow(std::make_unique<WindowRecord>())) { Gain(); }
    ~FakeFocus() { RemoveWindow(window); }

    FakeFocus(const FakeFocus&) = delete;
    FakeFocus& operator=(const FakeFocus&) = delete;

    void Gain() { NoteFocusChange(window, true); }
    void Lose() { NoteFocusChange(window, false); }

    const HWND window;
};
