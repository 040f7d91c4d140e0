// The game in-process, driven by a script: a real window and context made as start-up
// makes them, the generated data set loaded by the game's own Init, the player car
// created with the camera following it, a performance counter of our own that moves on
// by exactly one fixed step per frame, key messages fed to the window procedure and
// screenshots of the back buffer written as PNG.
#pragma once

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameValues.h"
#include "engine/Geometry.h"
#include "engine/Timer.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDescList.h"
#include "game/app/Frame.h"
#include "game/app/Game.h"
#include "game/app/Keys.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"
#include "game/app/WinMain.h"
#include "game/gui/Gui.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "support/GameState.h"
#include "support/ScreenPictures.h"

class ScriptedDriver {
public:
    static const LONGLONG frequency = 1000000; // counts per second

    explicit ScriptedDriver(float step = 1.0f / 60, int width = 640, int height = 480)
        : stepCounts(static_cast<LONGLONG>(step * frequency + 0.5)), width(width), height(height) {
        static const PerformanceCounterHooks hooks = {[] { return frequency; }, [] { return Counter(); }};
        Counter() = 0;
        SetPerformanceCounterHooks(&hooks);
    }
    ~ScriptedDriver() {
        if (started) game.Destroy();
        SetPerformanceCounterHooks(nullptr);
        ResetGameGlobals();
    }

    // Start-up as the game's entry does it, with sound off (unless asked for, on
    // OpenAL's null device) and a small window.
    bool Start(bool sound = false) {
        ResetGameGlobals();
        timer.Init();
        LoadSettingsFrom(FELMORA_OUTPUT_DIR "/");
        if (adjustSettings) {
            adjustSettings();
            ApplyQualityPresets();
        }
        garsIj = sound;
        if (language >= 0) kalba = language;
        settings.fullScr = false;
        settings.screenWidth = width;
        settings.screenHeight = height;
        if (!CreateGLWindow()) return false;
        started = true;
        SetFocus(hWnd); // as start-up gives it; the window itself stays hidden
        game.Init();
        SetDefaultKeyBindings();
        LookUpCarSounds();
        playerCar.Create(KCarDescList::playerCarName);
        camera.Follow(playerCar.cameraPos, playerCar.cameraTarget);
        ResizeViewport(width, height);
        timer.Tick();
        return !settings.quit;
    }

    // Free driving, which never ends: the driving state's entry runs at the start of
    // the next frame.
    void EnterDriving() { EnterMission(freeDriving); }

    // Driving the mission of that index, as the selection screen starts it.
    void EnterMission(int index) {
        gui.missionSelect.selected = index;
        RequestState(STATE_DRIVING);
        Run(1);
    }
    static const int freeDriving = 1;

    int language = -1; // 0 LT, 1 LV, 2 EN in place of the settings file's, when set
    // Settings of the test's own in place of the file's, set before the window is made
    // (motion blur then gets its accumulation buffer); the presets follow them.
    std::function<void()> adjustSettings;

    // Called after every frame with its step, for a clock of the test's own that keeps
    // pace with the game's (the sound's, say).
    std::function<void(double seconds)> afterFrame;

    void Press(WPARAM key) { WndProc(hWnd, WM_KEYDOWN, key, 0); }
    void Release(WPARAM key) { WndProc(hWnd, WM_KEYUP, key, 0); }
    void Hold(WPARAM key, bool down) {
        if (down != IsDown(key)) down ? Press(key) : Release(key);
    }
    bool IsDown(WPARAM key) const { return keys[key] == KEY_PRESSED || keys[key] == KEY_HELD; }

    // Keys towards a point: steer by the angle to it, hold the speed near the given one.
    void SteerTowards(float x, float y, float cruise) {
        const float want = Heading(playerCar.pos[0], playerCar.pos[1], x, y);
        const float off = AngleDiff(playerCar.heading, want);
        Hold(VK_LEFT, off > 2.0f);
        Hold(VK_RIGHT, off < -2.0f);
        Hold(VK_UP, playerCar.speed < cruise);
        Hold(VK_DOWN, playerCar.speed > cruise + 4.0f);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            DrawFrame();
            SwapBuffers(hDC);
        }
    }

    // Frames of game logic that draw nothing, for long simulated stretches. A state
    // entered on the way keeps the draw callback it sets.
    void Simulate(int frames) {
        for (int i = 0; i < frames; ++i) {
            const StateCallback draw = drawCallback;
            drawCallback = nullptr;
            DrawFrame();
            if (!drawCallback) drawCallback = draw;
        }
    }

    // What has been drawn since the last swap, saved; then the buffers are swapped.
    bool SaveDrawn(const std::string& path) {
        const bool saved = SavePng(path, BackBufferPixels(), width, height);
        SwapBuffers(hDC);
        return saved;
    }

    // One more frame, saved before its buffers are swapped; its pixels (RGB rows from
    // the bottom up) also go to `pixels` when given.
    bool Screenshot(const std::string& path, std::vector<unsigned char>* pixels = nullptr) {
        DrawFrame();
        std::vector<unsigned char> read = BackBufferPixels();
        const bool saved = SavePng(path, read, width, height);
        if (pixels) *pixels = std::move(read);
        SwapBuffers(hDC);
        return saved;
    }

    // One more frame, its pixels read before its buffers are swapped.
    std::vector<unsigned char> DrawAndRead() {
        DrawFrame();
        std::vector<unsigned char> pixels = BackBufferPixels();
        SwapBuffers(hDC);
        return pixels;
    }

    // The frame step from the next frame on, and the step now.
    void SetStep(float step) { stepCounts = static_cast<LONGLONG>(step * frequency + 0.5); }
    double Step() const { return static_cast<double>(stepCounts) / frequency; }

    int Width() const { return width; }
    int Height() const { return height; }

    std::vector<unsigned char> BackBufferPixels() const { return ReadBackBufferRgb(width, height); }

    // A key pressed and let go in the frames that follow, as a player taps it.
    void Tap(WPARAM key) {
        Press(key);
        Run(1);
        Release(key);
        Run(1);
    }

private:
    static LONGLONG& Counter() {
        static LONGLONG count = 0;
        return count;
    }

    void DrawFrame() {
        Counter() += stepCounts;
        RunFrame();
        if (afterFrame) afterFrame(Step());
    }

    LONGLONG stepCounts;
    const int width, height;
    bool started = false;
};
