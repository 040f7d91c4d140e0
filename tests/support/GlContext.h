// A hidden window with a current OpenGL context, made through the platform layer as
// the game makes its own, for tests that draw and read pixels back.
#pragma once

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/glcontext.h"
#include "platform/messages.h"
#include "support/ScreenPictures.h"

class GlContext {
public:
    explicit GlContext(int width = 256, int height = 256, int depthBits = 24, int accumBits = 0)
        : width(width), height(height) {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "GlContextTest";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, "GlContextTest", "test", WS_CAPTION, 0, 0, width, height, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        if (!window) return;
        dc = GetDC(window);
        PIXELFORMATDESCRIPTOR format = {};
        format.nSize = sizeof format;
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.cColorBits = 32;
        format.cDepthBits = static_cast<BYTE>(depthBits);
        format.cStencilBits = 8;
        format.cAccumBits = static_cast<BYTE>(accumBits);
        const int chosen = ChoosePixelFormat(dc, &format);
        if (!chosen || !SetPixelFormat(dc, chosen, &format)) return;
        context = wglCreateContext(dc);
        if (context && wglMakeCurrent(dc, context)) {
            glViewport(0, 0, width, height);
            ready = true;
        }
    }

    ~GlContext() {
        if (context) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(context);
        }
        if (dc) ReleaseDC(window, dc);
        if (window) DestroyWindow(window);
        UnregisterClassA("GlContextTest", GetModuleHandleA(nullptr));
    }

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool Ready() const { return ready; }
    HDC Dc() const { return dc; }

    // The back buffer as RGB rows, bottom row first.
    std::vector<unsigned char> ReadPixels() const { return ReadBackBufferRgb(width, height); }

    // Saves the back buffer as a PNG (through a PPM and ImageMagick) for a person to look at.
    bool SavePng(const std::string& path) const { return ::SavePng(path, ReadPixels(), width, height); }

    const int width;
    const int height;

private:
    HWND window = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;
    bool ready = false;
};
