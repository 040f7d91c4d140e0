// Starting SDL's video, and the cursor's visibility counter, which SDL can apply only
// once its video runs.
#include <SDL.h>

#include <cstdio>

#include "platform/messages.h"
#include "platform/window_record.h"

namespace {

int cursorDisplayCount = 0;

}  // namespace

// The counter may change before SDL's video starts; EnsureVideo applies it then.
void ApplyCursorVisibility() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_ShowCursor(cursorDisplayCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
}

bool EnsureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return true;
    }
    // SDL keeps the screen saver off by default, which the game wants.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
        return false;
    }
    ApplyCursorVisibility();
    return true;
}

int ShowCursor(BOOL show) {
    cursorDisplayCount += show ? 1 : -1;
    ApplyCursorVisibility();
    return cursorDisplayCount;
}
