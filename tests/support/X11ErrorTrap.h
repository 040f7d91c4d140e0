// While one lives, the X errors that say a window (or what hangs on it) is gone are
// ignored instead of ending the program, as Xlib's default handler does:
// another program's window may close between the request that names it and the
// server's answer. Other errors go to the handler that was there before.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xproto.h>

class X11ErrorTrap {
public:
    // Errors of requests of the extension with that major opcode (0: none) are about a
    // window that is gone as well (a damage record dies with its window).
    explicit X11ErrorTrap(Display* display, int extensionOpcode = 0) : display(display), opcode(extensionOpcode) {
        if (active) return; // a trap is set already: its scope covers this one
        // Errors of earlier requests reach the handler of their own time.
        XSync(display, False);
        previous = XSetErrorHandler(&X11ErrorTrap::Handle);
        active = this;
    }
    ~X11ErrorTrap() {
        if (active != this) return;
        // Errors of the requests made in the trap arrive while it is set.
        XSync(display, False);
        XSetErrorHandler(previous);
        active = nullptr;
    }
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

private:
    Display* display;
    int opcode;
    int (*previous)(Display*, XErrorEvent*) = nullptr;
    static inline X11ErrorTrap* active = nullptr;

    static int Handle(Display* display, XErrorEvent* error) {
        X11ErrorTrap* trap = active;
        if (!trap) return 0; // another thread's connection, as the trap was being set or taken off
        const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable ||
                          error->error_code == BadMatch || (trap->opcode != 0 && error->request_code == trap->opcode);
        if (gone) return 0;
        return trap->previous ? trap->previous(display, error) : 0;
    }
};
