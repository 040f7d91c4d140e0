// The system cursor's screen position, on SDL2, or the hooks tests put in its place.
#include <SDL.h>

#include "platform/messages.h"
#include "platform/window_record.h"

namespace {

CursorHooks cursorHooks{};

}  // namespace

BOOL GetCursorPos(POINT* point) {
    if (!point) {
        return FALSE;
    }
    if (cursorHooks.get) {
        return cursorHooks.get(point);
    }
    if (!EnsureVideo()) {
        return FALSE;
    }
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    point->x = x;
    point->y = y;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    if (cursorHooks.set) {
        return cursorHooks.set(x, y);
    }
    if (!FocusWindow()) {
        return FALSE;
    }
    return EnsureVideo() && SDL_WarpMouseGlobal(x, y) == 0 ? TRUE : FALSE;
}

void SetCursorHooks(const CursorHooks* hooks) {
    cursorHooks = hooks ? *hooks : CursorHooks{};
}
