// The system cursor: its visibility counter and its screen position, on SDL2.
#include <SDL.h>

#include "platform/messages.h"
#include "platform/window_record.h"

namespace {

int cursorDisplayCount = 0;
CursorHooks cursorHooks{};

}  // namespace

// The counter may change before SDL's video starts; EnsureVideo applies it then.
void ApplyCursorVisibility() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_ShowCursor(cursorDisplayCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
}

int ShowCursor(BOOL show) {
    cursorDisplayCount += show ? 1 : -1;
    ApplyCursorVisibility();
    return cursorDisplayCount;
}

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
    return EnsureVideo() && SDL_WarpMouseGlobal(x, y) == 0 ? TRUE : FALSE;
}

void SetCursorHooks(const CursorHooks* hooks) {
    cursorHooks = hooks ? *hooks : CursorHooks{};
}
