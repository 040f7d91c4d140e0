// The system mouse as a relative device: while captured, the cursor is pinned to the
// window centre every frame and its moves drive a virtual cursor.
#pragma once

#include "platform/win_types.h"

class KMouse {
public:
    bool wheelMoved;
    bool leftEvent;
    bool rightEvent;
    bool middleEvent;
    POINT cursor;
    int width;
    int height;
    int centreX;
    int centreY;
    int x;
    int y;
    int dx;
    int dy;
    int wheelTotal;
    int wheelDelta;
    int left;   // 0 up, 1 released, 2 pressed, 3 held
    int right;
    int middle;
    bool captured;

    KMouse();

    void OnWheel(int notches);
    void OnLeftButton(bool down);
    void OnRightButton(bool down);
    void OnMiddleButton(bool down);
    void Update();
    void SetPosition(int px, int py);
};

extern KMouse mouse;
