// What a window manager or a person does to a program's window, for end-to-end tests:
// find it by its title, ask it to close, read its pixels, see it show new frames; and
// what a screen and its keyboard offer. Every call copes with a window that closes
// under it: it answers as for a window that is gone.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "support/X11ErrorTrap.h"

class X11Client {
public:
    X11Client() : display(XOpenDisplay(nullptr)) {
        int event = 0, error = 0;
        if (display && XQueryExtension(display, "DAMAGE", &damageOpcode, &event, &error))
            XDamageQueryExtension(display, &damageEvent, &error);
    }
    ~X11Client() {
        if (!display) return;
        {
            X11ErrorTrap trap(display, damageOpcode);
            for (const auto& watched : damages) XDamageDestroy(display, watched.second);
        }
        XCloseDisplay(display);
    }
    X11Client(const X11Client&) = delete;
    X11Client& operator=(const X11Client&) = delete;

    bool Connected() const { return display != nullptr; }

    // The first mapped window of the process whose title is the text; 0 when none.
    // Windows that close during the walk are skipped.
    Window FindWindow(const std::string& title, long pid) {
        X11ErrorTrap trap(display);
        return Find(DefaultRootWindow(display), title, pid);
    }
    // The same for a window of any process (one another program started).
    Window FindWindowOfAnyProcess(const std::string& title) { return FindWindow(title, -1); }

    // The process that made the window (_NET_WM_PID), -1 when it does not say.
    long PidOf(Window window) {
        X11ErrorTrap trap(display);
        return WindowPid(window);
    }

    // The window's title, "" when it has none.
    std::string Title(Window window) {
        X11ErrorTrap trap(display);
        char* name = nullptr;
        std::string title;
        if (XFetchName(display, window, &name) && name) title = name;
        if (name) XFree(name);
        return title;
    }

    // The size of the window's inside in pixels; false when it is gone.
    bool Size(Window window, int& width, int& height) {
        X11ErrorTrap trap(display);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes)) return false;
        width = attributes.width;
        height = attributes.height;
        return true;
    }

    // The colours of a rectangle of the window, row by row as 0xRRGGBB; empty when it
    // cannot be read.
    std::vector<long> Pixels(Window window, int x, int y, int width, int height) {
        X11ErrorTrap trap(display);
        std::vector<long> pixels;
        XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
        if (!image) return pixels;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels.push_back(static_cast<long>(XGetPixel(image, column, row) & 0xffffff));
        XDestroyImage(image);
        return pixels;
    }

    // The close box: WM_DELETE_WINDOW, as a window manager sends it.
    void RequestClose(Window window) {
        X11ErrorTrap trap(display);
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }

    // The colour at a point of the window, as 0xRRGGBB; -1 when it cannot be read.
    long PixelAt(Window window, int x, int y) {
        X11ErrorTrap trap(display);
        XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return -1;
        const long pixel = static_cast<long>(XGetPixel(image, 0, 0) & 0xffffff);
        XDestroyImage(image);
        return pixel;
    }

    // Another display mode for the screen's first output (Xvfb offers only its screen
    // size): 60 Hz, that size, for as long as this connection lives. False when it
    // cannot be added.
    bool AddDisplayMode(unsigned width, unsigned height) {
        X11ErrorTrap trap(display);
        const Window root = DefaultRootWindow(display);
        XRRScreenResources* resources = XRRGetScreenResources(display, root);
        if (!resources || resources->noutput < 1) {
            if (resources) XRRFreeScreenResources(resources);
            return false;
        }
        std::string name = std::to_string(width) + "x" + std::to_string(height);
        XRRModeInfo mode;
        std::memset(&mode, 0, sizeof mode);
        mode.width = width;
        mode.height = height;
        mode.hTotal = width + 160;
        mode.vTotal = height + 30;
        mode.hSyncStart = width + 40;
        mode.hSyncEnd = width + 120;
        mode.vSyncStart = height + 3;
        mode.vSyncEnd = height + 7;
        mode.dotClock = static_cast<unsigned long>(mode.hTotal) * mode.vTotal * 60;
        mode.name = &name[0];
        mode.nameLength = static_cast<unsigned>(name.size());
        const RRMode id = XRRCreateMode(display, root, &mode);
        XRRAddOutputMode(display, resources->outputs[0], id);
        XRRFreeScreenResources(resources);
        XSync(display, False);
        return id != 0;
    }

    // The whole window as RGB rows from the bottom up (as GL reads them); empty when it
    // cannot be read.
    std::vector<unsigned char> Capture(Window window, int& width, int& height) {
        X11ErrorTrap trap(display);
        std::vector<unsigned char> rgb;
        XWindowAttributes attributes;
        width = height = 0;
        if (!XGetWindowAttributes(display, window, &attributes)) return rgb;
        XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (!image) return rgb;
        width = attributes.width;
        height = attributes.height;
        rgb.reserve(static_cast<size_t>(width) * height * 3);
        for (int y = height - 1; y >= 0; --y)
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                rgb.push_back(static_cast<unsigned char>(pixel >> 16));
                rgb.push_back(static_cast<unsigned char>(pixel >> 8));
                rgb.push_back(static_cast<unsigned char>(pixel));
            }
        XDestroyImage(image);
        return rgb;
    }

    // Waits until the window has shown `count` new frames (a program that draws each
    // frame whole puts a new picture into its window every frame), counted from now;
    // false when the time runs out first or the window is gone.
    bool WaitForFrames(Window window, int count, double seconds) {
        X11ErrorTrap trap(display, damageOpcode);
        if (damageEvent < 0) return false;
        auto watched = damages.find(window);
        if (watched == damages.end())
            watched = damages.emplace(window, XDamageCreate(display, window, XDamageReportRawRectangles)).first;
        // Every drawing is reported: what the server reported up to now is old.
        XSync(display, False);
        DropQueuedEvents();
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
        for (int frame = 0; frame < count; ++frame)
            if (!WaitForDamage(window, watched->second, end)) return false;
        return true;
    }

    // Stops counting the window's frames (a window of a later program may get its id).
    void ForgetFrames(Window window) {
        auto watched = damages.find(window);
        if (watched == damages.end()) return;
        X11ErrorTrap trap(display, damageOpcode);
        XDamageDestroy(display, watched->second);
        damages.erase(watched);
    }

    // The keyboard's auto-repeat (for every key), as a key held down repeats its press.
    bool AutoRepeat() {
        XKeyboardState state;
        XGetKeyboardControl(display, &state);
        return state.global_auto_repeat == AutoRepeatModeOn;
    }
    void SetAutoRepeat(bool on) {
        XKeyboardControl control;
        control.auto_repeat_mode = on ? AutoRepeatModeOn : AutoRepeatModeOff;
        XChangeKeyboardControl(display, KBAutoRepeatMode, &control);
        XSync(display, False);
    }

private:
    Display* display;
    int damageOpcode = 0;
    int damageEvent = -1;
    std::map<Window, Damage> damages;

    // The last rectangle of one drawing (a drawing may report several).
    bool IsDamageOf(const XEvent& event, Damage damage) const {
        if (event.type != damageEvent + XDamageNotify) return false;
        const XDamageNotifyEvent& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        return notify.damage == damage && !notify.more;
    }

    // The connection asks for no events but the damage reports.
    void DropQueuedEvents() {
        XEvent event;
        while (XPending(display)) XNextEvent(display, &event);
    }

    bool WaitForDamage(Window window, Damage damage, std::chrono::steady_clock::time_point end) {
        for (;;) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (IsDamageOf(event, damage)) return true;
            }
            using std::chrono::milliseconds;
            const long long left =
                std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0) return false;
            pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            if (poll(&connection, 1, static_cast<int>(std::min<long long>(left, 100))) == 0) {
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(display, window, &attributes)) return false; // gone
            }
        }
    }

    long WindowPid(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
            data && items == 1 && format == 32)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        if (data) XFree(data);
        return pid;
    }

    Window Find(Window parent, const std::string& title, long pid) {
        Window root = 0, parentOut = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                XFetchName(display, children[i], &name) && name) {
                if (title == name && (pid < 0 || WindowPid(children[i]) == pid)) found = children[i];
            }
            if (name) XFree(name);
            if (!found) found = Find(children[i], title, pid);
        }
        if (children) XFree(children);
        return found;
    }
};

// The keyboard's auto-repeat on or off for as long as it lives; then as it was.
class AutoRepeatSetting {
public:
    AutoRepeatSetting(X11Client& x11, bool on) : x11(x11), before(x11.AutoRepeat()) { x11.SetAutoRepeat(on); }
    ~AutoRepeatSetting() { x11.SetAutoRepeat(before); }
    AutoRepeatSetting(const AutoRepeatSetting&) = delete;
    AutoRepeatSetting& operator=(const AutoRepeatSetting&) = delete;

private:
    X11Client& x11;
    bool before;
};
