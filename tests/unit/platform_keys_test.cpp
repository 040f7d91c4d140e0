// SDL keycodes become the Windows virtual-key codes the game's key table is indexed by.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages.h"

namespace {

// One expected mapping. A virtualKey of 0 means VirtualKeyFromSdlKey must report that the game has
// no code for the key.
struct KeyCase {
    SDL_Keycode sdl;
    int virtualKey;
};

// Left and right modifiers share one code, keypad Enter shares VK_RETURN and keypad digits count
// up from VK_NUMPAD0. An uppercase 'A' gives 0, because SDL's letter keycodes are the lowercase
// characters.
TEST(PlatformKeys, MapsSdlKeysToVirtualKeys) {
    const KeyCase cases[] = {
        {SDLK_a, 'A'},           {SDLK_m, 'M'},          {SDLK_z, 'Z'},
        {SDLK_0, '0'},           {SDLK_5, '5'},          {SDLK_9, '9'},
        {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LSHIFT, VK_SHIFT}, {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LALT, VK_MENU},    {SDLK_RALT, VK_MENU},
        {SDLK_F1, VK_F1},        {SDLK_F10, VK_F10},     {SDLK_F12, VK_F12},
        {SDLK_LEFT, VK_LEFT},    {SDLK_UP, VK_UP},       {SDLK_RIGHT, VK_RIGHT},
        {SDLK_DOWN, VK_DOWN},    {SDLK_PAGEUP, VK_PRIOR}, {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE}, {SDLK_BACKSPACE, VK_BACK},
        {SDLK_KP_0, VK_NUMPAD0}, {SDLK_KP_1, VK_NUMPAD0 + 1}, {SDLK_KP_9, VK_NUMPAD0 + 9},
        {SDLK_KP_PLUS, VK_ADD},  {SDLK_SEMICOLON, VK_OEM_1}, {SDLK_QUOTE, VK_OEM_7},
        // Keys the game has no code for.
        {SDLK_AUDIONEXT, 0},     {SDLK_APPLICATION, 0},  {SDLK_F13, 0},
        {'A', 0},                {SDLK_UNKNOWN, 0},
    };
    for (const KeyCase& key : cases) {
        EXPECT_EQ(VirtualKeyFromSdlKey(key.sdl), key.virtualKey) << "SDL key " << SDL_GetKeyName(key.sdl);
    }
}

// Every SDL keycode: the printable ones, and those made from any scancode.
TEST(PlatformKeys, EveryResultFitsTheKeyTable) {
    // These are negative and maximal int values that SDL never produces; they must still map
    // inside the table.
    std::vector<int> keycodes = {-1, -0x40000000, 0x7fffffff};
    for (int code = 0; code < 0x100; ++code) {
        keycodes.push_back(code);
    }
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        // SDL_SCANCODE_TO_KEYCODE sets SDLK_SCANCODE_MASK on the scancode, which is the form SDL
        // uses for keys that type no character, such as the arrows and the function keys.
        keycodes.push_back(SDL_SCANCODE_TO_KEYCODE(scancode));
    }
    for (int keycode : keycodes) {
        int virtualKey = VirtualKeyFromSdlKey(keycode);
        // The result indexes a 256-entry key table, so 0 through 255 is the only allowed range.
        EXPECT_GE(virtualKey, 0) << keycode;
        EXPECT_LT(virtualKey, 256) << keycode;
    }
}

}  // namespace
