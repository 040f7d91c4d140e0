/*
 * Holds one state byte per virtual-key code and the key of each binding; BoundKey returns that
 * byte by reference for handlers to change.
 */
#include "game/app/Keys.h"

#include "platform/messages.h"

unsigned char keys[256];
unsigned char keyBindings[KEY_BINDING_COUNT];

void SetDefaultKeyBindings() {
    // Entry i is the key of binding i.
    static const unsigned char defaults[KEY_BINDING_COUNT] = {
        VK_RETURN, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_SPACE, VK_CONTROL, VK_PRIOR,
        VK_NEXT, VK_SHIFT, '0', '1', '2', '3', '4', '5',
        '6', 'W', 'S', 'A', 'D', VK_TAB, 'M', VK_F1,
    };
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) keyBindings[i] = defaults[i];
}

unsigned char& BoundKey(int binding) { return keys[keyBindings[binding]]; }
