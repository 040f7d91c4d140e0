/*
 * Starts the game in a fixed order, runs the message loop and shuts down. Settings are read first
 * because CreateGLWindow builds the window, display mode and pixel format from them; game.Init
 * runs only once the GL context is current.
 */
#include "game/app/WinMain.h"

#include <cstdio>
#include <ctime>

#include "engine/SoundSystem.h"
#include "engine/Timer.h"
#include "game/car/Camera.h"
#include "game/car/Car.h"
#include "game/cardesc/CarDescList.h"
#include "game/app/Frame.h"
#include "game/app/Game.h"
#include "game/app/Keys.h"
#include "game/shared/Settings.h"
#include "game/app/Window.h"
#include "platform/random.h"

int RunMainLoop() {
    int exitCode = 0;
    MSG msg = {};
    while (!settings.quit) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                settings.quit = true;
                // The wParam of WM_QUIT carries the code given to PostQuitMessage.
                exitCode = static_cast<int>(msg.wParam);
            } else {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        } else {
            RunFrame();
            // Shows the frame just drawn, since the pixel format asks for double buffering.
            SwapBuffers(hDC);
        }
    }
    return exitCode;
}

// Each id is 0 when sound is off, the device did not open or the file was not loaded.
void LookUpCarSounds() {
    engineStartSound = soundSystem.Find("uzveda.wav");
    engineStopSound = soundSystem.Find("uzgesina.wav");
    skidSound = soundSystem.Find("ciuozia.wav");
    hornSound = soundSystem.Find("signalas.wav");
    crashSound = soundSystem.Find("susidurimas.wav");
    engineSound = soundSystem.Find("variklis.wav");
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    timer.Init();
    // Seeds the game's random numbers from the clock, so runs differ.
    GameSrand(static_cast<unsigned>(std::time(nullptr)));
    game.LoadSettings();
    // A failed window or context returns 0 without game.Init or the loop; CreateGLWindow has
    // already shown its error box.
    if (!CreateGLWindow()) return 0;
    game.Init();
    SetDefaultKeyBindings();
    LookUpCarSounds();
    playerCar.Create(KCarDescList::playerCarName);
    camera.Follow(playerCar.cameraPos, playerCar.cameraTarget);
    std::fputs("\n\nPaleidziamas zaidimas...", stdout);
    ShowWindow(hWnd, SW_SHOW);
    SetForegroundWindow(hWnd);
    SetFocus(hWnd);
    // Fits the 4:3 viewport to the window size given by the settings.
    ResizeViewport(settings.screenWidth, settings.screenHeight);
    timer.Tick();
    const int exitCode = RunMainLoop();
    // Reached however the loop ended, by WM_QUIT or by the game setting quit.
    game.Destroy();
    std::fputs("\nOK", stdout);
    return exitCode;
}
