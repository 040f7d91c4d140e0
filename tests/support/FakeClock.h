// A performance counter and a system cursor that tests move by hand.
#pragma once

#include "platform/clock.h"
#include "platform/messages.h"

class FakeClock {
public:
    // Each clock starts the shared counter at tick 0; the hook table is static, so the pointer
    // handed to SetPerformanceCounterHooks stays valid after the constructor returns.
    FakeClock() {
        Now() = 0;
        static const PerformanceCounterHooks hooks = {Frequency, Counter};
        SetPerformanceCounterHooks(&hooks);
    }
    ~FakeClock() { SetPerformanceCounterHooks(nullptr); }

    // Moves the counter on by so many seconds.
    void Advance(double seconds) { Now() += static_cast<LONGLONG>(seconds * 1000000.0 + 0.5); }

private:
    static LONGLONG& Now() {
        static LONGLONG now = 0;
        return now;
    }
    // A million ticks per second, so Advance(0.25) adds 250000 ticks, which Counter then reads
    // back unchanged.
    static LONGLONG Frequency() { return 1000000; }
    static LONGLONG Counter() { return Now(); }
};

class FakeCursor {
public:
    FakeCursor() {
        static const CursorHooks hooks = {Get, Set};
        SetCursorHooks(&hooks);
    }
    ~FakeCursor() { SetCursorHooks(nullptr); }

    static POINT& Position() {
        // The position is shared by every FakeCursor and no constructor resets it, so a test sets
        // it before relying on it.
        static POINT position = {0, 0};
        return position;
    }

private:
    static BOOL Get(POINT* point) {
        *point = Position();
        return TRUE;
    }
    static BOOL Set(int x, int y) {
        Position() = {x, y};
        return TRUE;
    }
};
