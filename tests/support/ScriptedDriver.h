// The game in-process, driven by a script: a real window and context made as start-up
// makes them, the generated data set loaded by the game's own Init, the player car
// created with the camera following it, a performance counter of our own that moves on
// by exactly one fixed step per frame, key messages fed to the window procedure and
// screenshots of the back buffer written as PNG.
#pragma once

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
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
#include "platform/clock.h"
#include "platform/messages.h"
#include "support/GameState.h"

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

    // Start-up as the game's entry does it, with sound off and a small window.
    bool Start() {
        ResetGameGlobals();
        timer.Init();
        LoadSettingsFrom(FELMORA_OUTPUT_DIR "/");
        garsIj = false;
        settings.fullScr = false;
        settings.screenWidth = width;
        settings.screenHeight = height;
        if (!CreateGLWindow()) return false;
        started = true;
        game.Init();
        SetDefaultKeyBindings();
        playerCar.Create(KCarDescList::playerCarName);
        camera.Follow(playerCar.cameraPos, playerCar.cameraTarget);
        ResizeViewport(width, height);
        timer.Tick();
        return !settings.quit;
    }

    // The driving state's entry runs at the start of the next frame.
    void EnterDriving() {
        RequestState(STATE_DRIVING);
        Run(1);
    }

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

    // One more frame, read back (RGB rows bottom up) before its buffers are swapped.
    std::vector<unsigned char> FramePixels() {
        DrawFrame();
        std::vector<unsigned char> pixels = ReadBackBuffer();
        SwapBuffers(hDC);
        return pixels;
    }

    // What has been drawn since the last swap, saved; then the buffers are swapped.
    bool SaveDrawn(const std::string& path) {
        const bool saved = SaveBackBuffer(path);
        SwapBuffers(hDC);
        return saved;
    }

    // One more frame, saved before its buffers are swapped.
    bool Screenshot(const std::string& path) {
        DrawFrame();
        const bool saved = SaveBackBuffer(path);
        SwapBuffers(hDC);
        return saved;
    }

private:
    static LONGLONG& Counter() {
        static LONGLONG count = 0;
        return count;
    }

    void DrawFrame() {
        Counter() += stepCounts;
        RunFrame();
    }

    std::vector<unsigned char> ReadBackBuffer() const {
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    bool SaveBackBuffer(const std::string& path) const {
        const std::vector<unsigned char> pixels = ReadBackBuffer();
        const std::string ppm = path + ".ppm";
        FILE* file = std::fopen(ppm.c_str(), "wb");
        if (!file) return false;
        std::fprintf(file, "P6\n%d %d\n255\n", width, height);
        for (int y = height - 1; y >= 0; --y) // PPM rows run top down
            std::fwrite(&pixels[static_cast<size_t>(y) * width * 3], 1, static_cast<size_t>(width) * 3, file);
        std::fclose(file);
        const std::string command = "/usr/bin/convert '" + ppm + "' '" + path + "' && rm -f '" + ppm + "'";
        return std::system(command.c_str()) == 0;
    }

    const LONGLONG stepCounts;
    const int width, height;
    bool started = false;
};
