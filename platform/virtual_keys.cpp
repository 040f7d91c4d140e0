// SDL keycodes to Windows virtual-key codes (a US layout for the punctuation keys).
// The game indexes a 256-entry key table with the result, so it is always below 256.
#include <SDL.h>

#include "platform/messages.h"

namespace {

// One row of the lookup table: an SDL keycode and the Windows virtual-key code it becomes.
struct KeyPair {
    SDL_Keycode sdl;
    int virtualKey;
};

// Scanned in order by VirtualKeyFromSdlKey, first match wins. Several SDL keys share one virtual
// key: both Enter keys give VK_RETURN, and the left and right Ctrl, Shift and Alt keys give one
// code each, so the side is lost. The keypad digits are VK_NUMPAD0 plus the digit.
const KeyPair keyPairs[] = {
    {SDLK_RETURN, VK_RETURN},      {SDLK_KP_ENTER, VK_RETURN},    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},        {SDLK_TAB, VK_TAB},            {SDLK_BACKSPACE, VK_BACK},
    {SDLK_LEFT, VK_LEFT},          {SDLK_UP, VK_UP},              {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},          {SDLK_PAGEUP, VK_PRIOR},       {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_HOME, VK_HOME},          {SDLK_END, VK_END},            {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},      {SDLK_LCTRL, VK_CONTROL},      {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LSHIFT, VK_SHIFT},       {SDLK_RSHIFT, VK_SHIFT},       {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},          {SDLK_PAUSE, VK_PAUSE},        {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK}, {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_KP_0, VK_NUMPAD0},       {SDLK_KP_1, VK_NUMPAD0 + 1},   {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3},   {SDLK_KP_4, VK_NUMPAD0 + 4},   {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6},   {SDLK_KP_7, VK_NUMPAD0 + 7},   {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD0 + 9},   {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},  {SDLK_KP_PERIOD, VK_DECIMAL},  {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_SEMICOLON, VK_OEM_1},    {SDLK_EQUALS, VK_OEM_PLUS},    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},    {SDLK_PERIOD, VK_OEM_PERIOD},  {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},    {SDLK_LEFTBRACKET, VK_OEM_4},  {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6}, {SDLK_QUOTE, VK_OEM_7},
};

}  // namespace

// Letters, digits and F1..F12 are handled by range arithmetic before the table is searched.
int VirtualKeyFromSdlKey(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) {
        // SDL's letter keycodes are lowercase ASCII, while the virtual keys are uppercase: SDLK_c
        // is 'c', so 'A' + ('c' - 'a') gives 'C'.
        return 'A' + (sdlKeycode - SDLK_a);
    }
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) {
        // SDL's digit keycodes are ASCII '0'..'9', the same values as the Windows virtual keys, so
        // they pass through unchanged.
        return sdlKeycode;
    }
    // F1..F12 are consecutive in both SDL and Windows.
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) {
        return VK_F1 + (sdlKeycode - SDLK_F1);
    }
    for (const KeyPair& pair : keyPairs) {
        if (pair.sdl == sdlKeycode) {
            return pair.virtualKey;
        }
    }
    // 0 for any key with no rule or pair, such as F13 or a letter with an accent.
    return 0;
}
