/*
 * Starts the game and runs it to the end. The timer, the random seed, the settings, the OpenGL
 * window, the loading of every subsystem and the key bindings are set up in that order. Frames
 * then run whenever no window message waits, until settings.quit is set, and shutdown follows.
 */
#include "game/WinMain.h"

#include <cstdio>
#include <ctime>

#include "engine/Timer.h"
#include "game/Frame.h"
#include "game/Game.h"
#include "game/Keys.h"
#include "game/Settings.h"
#include "game/Window.h"
#include "platform/random.h"

// Every waiting message is handled before a frame runs. A WM_QUIT message ends the loop and gives
// its wParam as the exit code.
int RunMainLoop() {
    int exitCode = 0;
    MSG msg = {};
    while (!settings.quit) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                settings.quit = true;
                exitCode = static_cast<int>(msg.wParam);
            } else {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } else {
            RunFrame();
            SwapBuffers(hDC);
        }
    }
    return exitCode;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    timer.Init();
    GameSrand(static_cast<unsigned>(std::time(nullptr)));
    game.LoadSettings();
    // A failed window returns at once, before any loading and with no shutdown.
    if (!CreateGLWindow()) return 0;
    game.Init();
    SetDefaultKeyBindings();
    // The six car sounds are looked up here, and the player car is created from
    // "BMW_M3" with the camera following it, once those exist.
    std::fputs("\n\nPaleidziamas zaidimas...", stdout);
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetFocus(hWnd);
    ResizeViewport(settings.screenWidth, settings.screenHeight);
    // This tick takes in the whole loading time, so the first frame's step measures only from
    // here.
    timer.Tick();
    const int exitCode = RunMainLoop();
    game.Destroy();
    std::fputs("\nOK", stdout);
    return exitCode;
}
