// Full-screen display modes, on SDL under Xvfb (one mode: its 1024x768 screen).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display_devices.h"
#include "platform_test_window.h"

namespace {

// The mode as the game asks for it.
DEVMODEA GameMode(DWORD width, DWORD height, DWORD frequency) {
    // Tests the Windows-style display calls the game makes, as they behave over SDL under Xvfb
    // with a single 1024x768 display. GameMode builds the DEVMODEA the game passes in. The tests
    // check which device names and sizes ChangeDisplaySettingsExA accepts, and how the frequency
    // is matched against SDL's reported rate. They also check that an accepted mode becomes the
    // pending full-screen mode, which makes popup windows created after it open full screen.
    // Finally, they check that the device and mode listing the launcher reads agrees with all of
    // this.
    DEVMODEA mode{};
    mode.dmSize = 156;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmBitsPerPel = 32;
    mode.dmDisplayFrequency = frequency;
    // dmFields marks which of the fields count; clearing DM_DISPLAYFREQUENCY later makes the
    // frequency ignored.
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    return mode;
}

struct DisplayCase {
    const char* device;
    DWORD width;
    DWORD height;
    LONG expected;
};

TEST_F(PlatformWindowTest, DisplayModeMustBeOfferedByTheDisplay) {
    // An empty or null device means the primary display, which is named "\\.\DISPLAY1". SDL's own
    // display name is not accepted as a device name, and 800x600 is not offered.
    const DisplayCase cases[] = {
        {"", 1024, 768, DISP_CHANGE_SUCCESSFUL},
        {nullptr, 1024, 768, DISP_CHANGE_SUCCESSFUL},
        {"\\\\.\\DISPLAY1", 1024, 768, DISP_CHANGE_SUCCESSFUL},
        {"\\\\.\\DISPLAY2", 1024, 768, DISP_CHANGE_BADMODE},
        {SDL_GetDisplayName(0), 1024, 768, DISP_CHANGE_BADMODE},
        {"", 800, 600, DISP_CHANGE_BADMODE},
        {"NoSuchDisplay", 1024, 768, DISP_CHANGE_BADMODE},
    };
    for (const DisplayCase& displayCase : cases) {
        SCOPED_TRACE(std::string(displayCase.device ? displayCase.device : "(null)") + " " +
                     std::to_string(displayCase.width));
        // Resets first, so a pending mode left by an earlier case cannot satisfy the check below.
        ChangeDisplaySettingsA(nullptr, 0);
        DEVMODEA mode = GameMode(displayCase.width, displayCase.height, 0);
        EXPECT_EQ(ChangeDisplaySettingsExA(displayCase.device, &mode, nullptr, CDS_FULLSCREEN, nullptr),
                  displayCase.expected);
        // A pending full-screen mode exists exactly when the change succeeded.
        EXPECT_EQ(PendingFullScreenMode() != nullptr, displayCase.expected == DISP_CHANGE_SUCCESSFUL);
    }
}

TEST_F(PlatformWindowTest, DisplayFrequencyCountsWhenTheDisplayReportsOne) {
    SDL_DisplayMode offered{};
    ASSERT_EQ(SDL_GetDisplayMode(0, 0, &offered), 0);
    DEVMODEA exact = GameMode(1024, 768, static_cast<DWORD>(offered.refresh_rate));
    // Adding 7 gives a rate that differs from the one reported.
    DEVMODEA other = GameMode(1024, 768, static_cast<DWORD>(offered.refresh_rate) + 7);
    EXPECT_EQ(ChangeDisplaySettingsExA("", &exact, nullptr, CDS_FULLSCREEN, nullptr), DISP_CHANGE_SUCCESSFUL);
    // Without a reported rate any frequency is accepted.
    LONG expected = offered.refresh_rate == 0 ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_BADMODE;
    EXPECT_EQ(ChangeDisplaySettingsExA("", &other, nullptr, CDS_FULLSCREEN, nullptr), expected);
    other.dmFields &= ~DM_DISPLAYFREQUENCY;
    EXPECT_EQ(ChangeDisplaySettingsExA("", &other, nullptr, CDS_FULLSCREEN, nullptr), DISP_CHANGE_SUCCESSFUL);
}

TEST_F(PlatformWindowTest, PopupWindowOpensFullScreenAfterAModeChange) {
    HWND before = MakeWindow(WS_POPUP);
    ASSERT_NE(before, nullptr);
    // A popup made before any mode change stays windowed.
    EXPECT_FALSE(SDL_GetWindowFlags(SdlWindowOf(before)) & SDL_WINDOW_FULLSCREEN);

    DEVMODEA mode = GameMode(1024, 768, 0);
    ASSERT_EQ(ChangeDisplaySettingsExA(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(PendingFullScreenMode()->dmPelsWidth, 1024u);
    HWND windowed = MakeWindow(WS_CAPTION);
    HWND fullScreen = MakeWindow(WS_POPUP, 0, 0, 1024, 768);
    ASSERT_NE(windowed, nullptr);
    ASSERT_NE(fullScreen, nullptr);
    // A captioned window stays windowed even after the mode change; only popups go full screen.
    EXPECT_FALSE(SDL_GetWindowFlags(SdlWindowOf(windowed)) & SDL_WINDOW_FULLSCREEN);

    // The pixel format's new SDL window must be full screen too.
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.cColorBits = 32;
    descriptor.cDepthBits = 24;
    ASSERT_TRUE(SetPixelFormat(GetDC(fullScreen), 1, &descriptor));
    ShowWindow(fullScreen, SW_SHOW);
    SDL_Window* sdlWindow = SdlWindowOf(fullScreen);
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow, &width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);

    // Resetting clears the pending mode and takes the already open window out of full screen.
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(PendingFullScreenMode(), nullptr);
    EXPECT_FALSE(SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN);
}

}  // namespace

namespace {

// The launcher lists the displays as the game's mode change names them, with Xvfb's
// unreported refresh rate counted as 60 Hz.
TEST_F(PlatformWindowTest, DisplayDevicesAndModesAsTheLauncherListsThem) {
    DISPLAY_DEVICEA device{};
    // cb must hold the structure's size before the call, as the Win32 contract requires.
    device.cb = sizeof device;
    ASSERT_TRUE(EnumDisplayDevicesA(nullptr, 0, &device, 0));
    EXPECT_STREQ(device.DeviceName, "\\\\.\\DISPLAY1");
    EXPECT_STREQ(device.DeviceString, SDL_GetDisplayName(0));
    EXPECT_EQ(device.StateFlags & (DISPLAY_DEVICE_PRIMARY_DEVICE | DISPLAY_DEVICE_VGA_COMPATIBLE),
              static_cast<DWORD>(DISPLAY_DEVICE_PRIMARY_DEVICE | DISPLAY_DEVICE_VGA_COMPATIBLE));
    EXPECT_FALSE(device.StateFlags & (DISPLAY_DEVICE_MIRRORING_DRIVER | DISPLAY_DEVICE_REMOVABLE));
    // Index 1 fails, so exactly one display device is listed.
    EXPECT_FALSE(EnumDisplayDevicesA(nullptr, 1, &device, 0));

    DEVMODEA mode{};
    ASSERT_TRUE(EnumDisplaySettingsA("\\\\.\\DISPLAY1", 0, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 1024u);
    EXPECT_EQ(mode.dmPelsHeight, 768u);
    EXPECT_EQ(mode.dmBitsPerPel, 32u);
    EXPECT_EQ(mode.dmDisplayFrequency, 60u);
    // A single mode is offered, and the nonexistent DISPLAY2 has none.
    EXPECT_FALSE(EnumDisplaySettingsA("\\\\.\\DISPLAY1", 1, &mode));
    EXPECT_FALSE(EnumDisplaySettingsA("\\\\.\\DISPLAY2", 0, &mode));
    // The launcher saves the mode it listed; the game's mode change takes it as it is.
    ASSERT_TRUE(EnumDisplaySettingsA("", 0, &mode));
    // The listed mode is passed back unchanged, including its 60 Hz and all its fields, and is
    // accepted.
    EXPECT_EQ(ChangeDisplaySettingsExA(device.DeviceName, &mode, nullptr, CDS_FULLSCREEN, nullptr),
              DISP_CHANGE_SUCCESSFUL);
    ChangeDisplaySettingsA(nullptr, 0);

    // After the reset, the system metrics report the Xvfb screen size.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, VREFRESH), 60);
    // ReleaseDC returns 1 when the device context was released.
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

} // namespace
