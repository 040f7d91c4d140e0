#include "engine/Mouse.h"

#include "platform/messages.h"

namespace {

enum ButtonState { buttonUp = 0, buttonReleased = 1, buttonPressed = 2, buttonHeld = 3 };

// A fresh message keeps its state for the frame that sees it; after that a release
// settles to up and a press to held.
void AgeButton(bool& event, int& state) {
    if (event) {
        event = false;
        return;
    }
    if (state == buttonReleased)
        state = buttonUp;
    else if (state == buttonPressed)
        state = buttonHeld;
}

void RecordButton(bool& event, int& state, bool down) {
    event = true;
    state = down ? buttonPressed : buttonReleased;
}

int Confine(int value, int size) {
    if (value < 0)
        value = 0;
    if (value >= size)
        value = size - 1;
    return value;
}

} // namespace

KMouse::KMouse()
    : wheelMoved(false), leftEvent(false), rightEvent(false), middleEvent(false), cursor{0, 0}, width(640),
      height(480), centreX(320), centreY(240), x(0), y(0), dx(0), dy(0), wheelTotal(0), wheelDelta(0), left(0),
      right(0), middle(0), captured(true) {}

void KMouse::OnWheel(int notches) {
    if (!captured || notches == 0) {
        wheelMoved = false;
        wheelDelta = 0;
        return;
    }
    wheelTotal += notches;
    wheelMoved = true;
    wheelDelta = notches;
}

void KMouse::OnLeftButton(bool down) {
    RecordButton(leftEvent, left, down);
}

void KMouse::OnRightButton(bool down) {
    RecordButton(rightEvent, right, down);
}

void KMouse::OnMiddleButton(bool down) {
    RecordButton(middleEvent, middle, down);
}

void KMouse::Update() {
    if (!captured)
        return;
    if (wheelMoved)
        wheelMoved = false;
    else
        wheelDelta = 0;
    AgeButton(leftEvent, left);
    AgeButton(rightEvent, right);
    AgeButton(middleEvent, middle);
    // An unreadable cursor counts as resting on the pin point: no move, rather than
    // the last move repeated every frame.
    if (!GetCursorPos(&cursor)) {
        cursor.x = centreX;
        cursor.y = centreY;
    }
    dx = cursor.x - centreX;
    dy = centreY - cursor.y; // screen y grows downwards, the virtual y upwards
    x = Confine(x + dx, width);
    y = Confine(y + dy, height);
    SetCursorPos(centreX, centreY);
}

void KMouse::SetPosition(int px, int py) {
    SetCursorPos(px, py);
    x = px;
    y = py;
}
