// The game window, its OpenGL context and the window procedure.
#pragma once

#include "platform/glcontext.h"
#include "platform/messages.h"

extern HINSTANCE hInstance;
extern HWND hWnd;
extern HGLRC hRC; // hDC is in engine/GameValues.h
extern bool pixelFormatSet;
extern PIXELFORMATDESCRIPTOR pixelFormat;

// Registers the class, changes the display mode for full screen, creates the window,
// its pixel format and context, and sets the fixed GL state. On failure it has shown
// one box and released what it made.
bool CreateGLWindow();
void InitGLState();
// A centred 4:3 viewport inside width x height, and the mouse's range and pin point.
void ResizeViewport(int width, int height);

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
