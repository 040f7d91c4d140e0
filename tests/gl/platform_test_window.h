// A registered window class whose procedure records every message it is sent, and
// windows of it that are destroyed after each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/display.h"
#include "platform/glcontext.h"
#include "platform/messages.h"
#include "platform/window_record.h"

// One call to RecordingProcedure, with the arguments it received.
struct Delivered {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Whether the window already had its device context when the message came.
    bool hadDc;
};

// A function-local static, so every test in the process shares one list; PlatformWindowTest::SetUp
// clears it, and tests clear it again to count only the messages of one step.
inline std::vector<Delivered>& DeliveredMessages() {
    static std::vector<Delivered> delivered;
    return delivered;
}

// Records every message and returns 0 without further handling, so nothing reaches DefWindowProcA;
// hadDc is read through GetDC at delivery, which CreateDeliversCreateToAWorkingHandle expects to
// be true already for WM_CREATE.
inline LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DeliveredMessages().push_back({window, message, wParam, lParam, GetDC(window) != nullptr});
    return 0;
}

class PlatformWindowTest : public ::testing::Test {
protected:
    static constexpr const char* kClassName = "PlatformTestClass";

    // The class is registered anew for each test; registering a name that is still registered
    // fails, so TearDown must unregister it.
    void SetUp() override {
        WNDCLASSA windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClassName;
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        DeliveredMessages().clear();
    }

    // Releases the current context before the windows go, destroys every window the test made
    // (ones already destroyed just fail), restores the display mode, and drains the queue so no
    // leftover message is taken by the next test, before the class is unregistered.
    void TearDown() override {
        wglMakeCurrent(nullptr, nullptr);
        for (HWND window : windows_) {
            DestroyWindow(window);
        }
        ChangeDisplaySettingsA(nullptr, 0);
        TakeAllMessages();
        UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
    }

    // Only windows that were made are kept for TearDown.
    HWND MakeWindow(DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, int x = 0, int y = 0, int width = 320,
                    int height = 240, const char* title = "Platform test") {
        HWND window = CreateWindowExA(WS_EX_APPWINDOW, kClassName, title, style, x, y, width, height, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        if (window) {
            windows_.push_back(window);
        }
        return window;
    }

    // Removes queued messages until PeekMessageA reports none; pending SDL events come out as
    // messages too, after the posted ones.
    static std::vector<MSG> TakeAllMessages() {
        std::vector<MSG> taken;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            taken.push_back(msg);
        }
        return taken;
    }

    // Pushed SDL events name their window by this id.
    static Uint32 SdlIdOf(HWND window) { return SDL_GetWindowID(SdlWindowOf(window)); }

private:
    std::vector<HWND> windows_;
};
