// More display modes for Xvfb's one output, which offers only its screen size: the
// modes stay while this object (and its connection to the X server) lives.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstring>
#include <string>

class ExtraDisplayModes {
public:
    ExtraDisplayModes() : display(XOpenDisplay(nullptr)) {}
    ~ExtraDisplayModes() {
        if (display) XCloseDisplay(display);
    }
    ExtraDisplayModes(const ExtraDisplayModes&) = delete;
    ExtraDisplayModes& operator=(const ExtraDisplayModes&) = delete;

    // A 60 Hz mode of that size on the first output; false when it cannot be added.
    bool Add(unsigned width, unsigned height) {
        if (!display) return false;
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

private:
    Display* display;
};
