// Keyboard state shared by the window procedure and the key handlers, and the key
// bindings.
#pragma once

// A key's state in `keys`.
enum KeyState {
    KEY_IDLE = 0,     // up, nothing pending
    KEY_RELEASED = 1, // released, not yet handled
    KEY_PRESSED = 2,  // pressed, not yet handled
    KEY_HELD = 3,     // press handled, release expected
};

// Indices into keyBindings.
enum KeyBinding {
    BIND_ENGINE = 0,
    BIND_UP = 1,
    BIND_DOWN = 2,
    BIND_LEFT = 3,
    BIND_RIGHT = 4,
    BIND_HANDBRAKE = 5,
    BIND_CLUTCH = 6,
    BIND_GEAR_UP = 7,
    BIND_GEAR_DOWN = 8,
    BIND_HORN = 9,
    BIND_DIGIT_0 = 10, // 10..16: the digits 0 to 6, read by no handler
    BIND_W = 17,
    BIND_S = 18,
    BIND_A = 19,
    BIND_D = 20,
    BIND_GEARBOX = 21,
    BIND_MAP = 22,
    BIND_HELP = 23,
    KEY_BINDING_COUNT = 24,
};

extern unsigned char keys[256];
extern unsigned char keyBindings[KEY_BINDING_COUNT];

void SetDefaultKeyBindings();

// The key state of a binding.
unsigned char& BoundKey(int binding);
