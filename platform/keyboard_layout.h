// Keyboard layout switches of the GTK display (X11's keyboard groups), for dialogs.
#pragma once

#include "language.h"

struct KeyboardLayoutWatch;
typedef void (*KeyboardLayoutHandler)(LANGID language, void* context);

// Calls the handler from the main loop, once per switch, with the language of the
// layout switched to. Needs gtk_init first; null where the display is not X11.
KeyboardLayoutWatch* WatchKeyboardLayout(KeyboardLayoutHandler handler, void* context);
void StopWatchingKeyboardLayout(KeyboardLayoutWatch* watch);
