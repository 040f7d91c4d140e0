// The tests' X client asked about windows that close under it: a window that is gone
// by the time a call reaches the server is answered as gone, and a walk of the window
// tree skips windows that vanish during it, instead of the X error ending the test
// program.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/X11Client.h"

namespace {

// A window of a connection of its own, mapped and named, as another program's.
Window OpenWindow(Display* display, const std::string& title) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 30, 0, 0, 0);
    XStoreName(display, window, title.c_str());
    XMapWindow(display, window);
    XSync(display, False);
    return window;
}

// The id of a window that existed and was destroyed.
Window GoneWindow() {
    Display* other = XOpenDisplay(nullptr);
    const Window window = OpenWindow(other, "gone");
    XDestroyWindow(other, window);
    XCloseDisplay(other);
    return window;
}

class X11ClientTest : public ::testing::Test {
protected:
    X11Client x11;

    void SetUp() override { ASSERT_TRUE(x11.Connected()) << "needs an X server (run under xvfb-run)"; }
};

TEST_F(X11ClientTest, EveryCallOnAWindowThatIsGoneAnswersGone) {
    const Window gone = GoneWindow();
    struct Case {
        const char* call;
        std::function<bool()> answersGone;
    };
    const std::vector<Case> cases = {
        {"Title", [&] { return x11.Title(gone).empty(); }},
        {"Size",
         [&] {
             int width = 0, height = 0;
             return !x11.Size(gone, width, height);
         }},
        {"PidOf", [&] { return x11.PidOf(gone) == -1; }},
        {"Pixels", [&] { return x11.Pixels(gone, 0, 0, 4, 4).empty(); }},
        {"PixelAt", [&] { return x11.PixelAt(gone, 1, 1) == -1; }},
        {"Capture",
         [&] {
             int width = 0, height = 0;
             return x11.Capture(gone, width, height).empty() && width == 0 && height == 0;
         }},
        {"RequestClose",
         [&] {
             x11.RequestClose(gone);
             return true;
         }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.answersGone()) << c.call;
    // An error the server reports late for one of the calls above still must not end
    // the program: a last round trip after them all.
    EXPECT_EQ(x11.FindWindowOfAnyProcess("no such title"), 0u);
}

TEST_F(X11ClientTest, AWalkSkipsWindowsThatCloseDuringItAndFindsTheOneThatStays) {
    Display* steadyDisplay = XOpenDisplay(nullptr);
    ASSERT_NE(steadyDisplay, nullptr);
    OpenWindow(steadyDisplay, "steady");

    // Another program opening and closing windows as fast as it can.
    std::atomic<bool> stop{false};
    std::atomic<int> closed{0};
    std::thread churn([&] {
        Display* display = XOpenDisplay(nullptr);
        while (!stop) {
            std::vector<Window> windows;
            for (int i = 0; i < 20; ++i) windows.push_back(OpenWindow(display, "passing"));
            for (Window window : windows) XDestroyWindow(display, window);
            XSync(display, False);
            closed += static_cast<int>(windows.size());
        }
        XCloseDisplay(display);
    });
    // Walks until some thousands of windows came and went beside them: walks of the
    // whole tree (a title nobody has) and walks that end at the steady window (below
    // the passing ones, which open on top of it).
    int walks = 0, found = 0, foundNothing = 0;
    while (closed < 5000) {
        ++walks;
        if (x11.FindWindowOfAnyProcess("steady") != 0) ++found;
        if (x11.FindWindowOfAnyProcess("nobody") == 0) ++foundNothing;
    }
    stop = true;
    churn.join();
    EXPECT_EQ(found, walks);
    EXPECT_EQ(foundNothing, walks);
    XCloseDisplay(steadyDisplay);
}

} // namespace
