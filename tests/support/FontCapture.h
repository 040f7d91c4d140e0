// Lets the global font "draw" without a context, so that a GlRecorder sees the text
// each Print sends as its glCallLists bytes.
#pragma once

#include "engine/Font.h"

class FontCapture {
public:
    FontCapture() {
        font.created = true;
        font.listBase = 1000;
    }
    ~FontCapture() { font.created = false; }
};
