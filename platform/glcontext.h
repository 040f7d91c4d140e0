// Device contexts, pixel formats and OpenGL rendering contexts, on SDL2.
//
// SDL takes its pixel format before the window exists, so SetPixelFormat recreates the
// window's SDL window with the chosen attributes (the window stays hidden or shown as
// it was). ChoosePixelFormat is a closest match, as on Windows: a depth or stencil
// combination the visuals lack is met with the nearest one (Mesa offers stencil only
// with a 24-bit depth buffer), an accumulation buffer is asked for when one is wanted.
#pragma once

#include "win_types.h"

#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_SUPPORT_OPENGL 0x00000020
#define PFD_TYPE_RGBA 0
#define PFD_MAIN_PLANE 0

struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};

typedef void (*PROC)();

// The window's own device context (the class has CS_OWNDC); released with ReleaseDC.
// Without a window: the screen's device context, null when there is no screen.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// 1 for any request that can be drawn with OpenGL into a window; 0 for a null or
// non-OpenGL descriptor.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor);
// Recreates the SDL window with the closest visual; FALSE when none can be had.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor);
// What the visual actually has, after SetPixelFormat.
int DescribePixelFormat(HDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* descriptor);

HGLRC wglCreateContext(HDC dc);
BOOL wglMakeCurrent(HDC dc, HGLRC context);
BOOL wglDeleteContext(HGLRC context);
// Null for a function the current context does not offer (judged by its GL version and
// extension string, since GLX hands out a pointer for any name). "wglSwapIntervalEXT"
// answers with SDL's swap interval.
PROC wglGetProcAddress(LPCSTR name);
BOOL SwapBuffers(HDC dc);

typedef BOOL(APIENTRY* PFNWGLSWAPINTERVALEXTPROC)(int interval);
