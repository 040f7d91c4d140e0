/*
 * Creates the game window and its OpenGL context from the settings, and sets the GL state the
 * drawing code relies on. CreateGLWindow registers the class, switches the display mode for full
 * screen, makes the window, fills the pixel format's colour, accumulation and depth bits, then
 * makes the context current and calls InitGLState. ResizeViewport keeps a centred 4:3 viewport and
 * gives the mouse its size and centre.
 */
#include "game/app/Window.h"

#include <GL/gl.h>

#include "engine/Boxes.h"
#include "engine/GameValues.h"
#include "engine/Mouse.h"
#include "game/app/Game.h"
#include "game/town/Lighting.h"
#include "game/shared/Settings.h"
#include "platform/boxes.h"
#include "platform/display.h"

HINSTANCE hInstance = nullptr;
HWND hWnd = nullptr;
HGLRC hRC = nullptr;
bool pixelFormatSet = false;
// Size 40 and version 1 open the descriptor; the colour, accumulation and depth counts stay 0 here
// until FillPixelFormatBits copies them from the settings.
PIXELFORMATDESCRIPTOR pixelFormat = {
    40, 1, PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, PFD_TYPE_RGBA,
    0, 0, 0, 0, 0, 0, 0, 0, 0,          // colour bits, shifts, alpha
    0, 0, 0, 0, 0,                      // accumulation bits
    0, 8, 0, PFD_MAIN_PLANE, 0, 0, 0, 0 // depth, 8 stencil bits, main plane
};

namespace {

const char windowClassName[] = "OpenGL";

void ShowCreationError(const char* text) { MessageBoxA(nullptr, text, "KLAIDA", MB_OK | MB_ICONEXCLAMATION); }

// Tears down what exists, then reports: the shutdown trace stands before the box.
bool FailAfterTeardown(const char* text) {
    game.Destroy();
    ShowCreationError(text);
    return false;
}

bool RegisterWindowClass() {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = hInstance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = windowClassName;
    return RegisterClassA(&windowClass) != 0;
}

bool ChangeToFullScreenMode() {
    DEVMODEA mode = {};
    // 156 is the size of DEVMODEA, which the call reads to know the structure it was given.
    mode.dmSize = 156;
    mode.dmPelsWidth = settings.screenWidth;
    mode.dmPelsHeight = settings.screenHeight;
    mode.dmBitsPerPel = settings.colorBits;
    mode.dmDisplayFrequency = settings.refreshRate;
    // Only these four fields are applied; the rest of mode stays zero.
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    // gpuStr names the display device; CDS_FULLSCREEN makes the change temporary, and any result
    // but success fails window creation.
    return ChangeDisplaySettingsExA(settings.gpuStr, &mode, nullptr, CDS_FULLSCREEN, nullptr) ==
           DISP_CHANGE_SUCCESSFUL;
}

bool CreateMainWindow() {
    DWORD style, exStyle;
    if (settings.fullScr) {
        style = WS_POPUP;
        exStyle = WS_EX_APPWINDOW;
    } else {
        style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        exStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
    }
    // The size asked for is the client area; in a window AdjustWindowRectEx grows it by the
    // caption and borders so the client stays screenWidth by screenHeight.
    RECT rect = {0, 0, settings.screenWidth, settings.screenHeight};
    if (!settings.fullScr) AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    hWnd = CreateWindowExA(exStyle, windowClassName, settings.windowTitle, style, 0, 0, rect.right - rect.left,
                           rect.bottom - rect.top, nullptr, nullptr, hInstance, nullptr);
    return hWnd != nullptr;
}

void FillPixelFormatBits() {
    // The bits are filled only once; a later call keeps the first values even if the settings have
    // changed.
    if (pixelFormatSet) return;
    pixelFormat.cColorBits = static_cast<BYTE>(settings.colorBits);
    pixelFormat.cAccumBits = static_cast<BYTE>(settings.accumBits);
    pixelFormat.cDepthBits = static_cast<BYTE>(settings.zBuf);
    pixelFormatSet = true;
}

} // namespace

bool CreateGLWindow() {
    hInstance = GetModuleHandleA(nullptr);
    if (!RegisterWindowClass()) {
        ShowCreationError("Klaida registruojant \"wc\"");
        return false;
    }
    if (settings.fullScr && !ChangeToFullScreenMode()) {
        ShowCreationError("Parinkti vaizdo nustatymai nesuderinami su Jusu sistema");
        return false;
    }
    // The system cursor is hidden from here on.
    ShowCursor(FALSE);
    if (!CreateMainWindow()) {
        ShowError("Klaida kuriant langa");
        game.Destroy();
        return false;
    }
    FillPixelFormatBits();
    hDC = GetDC(hWnd);
    if (!hDC) return FailAfterTeardown("Klaida nustatant \"GL Device Context\"");
    const int format = ChoosePixelFormat(hDC, &pixelFormat);
    if (format == 0) return FailAfterTeardown("Klaida pasirenkant PixelFormat");
    if (!SetPixelFormat(hDC, format, &pixelFormat)) return FailAfterTeardown("Klaida nustatant PixelFormat");
    hRC = wglCreateContext(hDC);
    if (!hRC) return FailAfterTeardown("Klaida kuriant \"GL Rendering Context\"");
    if (!wglMakeCurrent(hDC, hRC)) return FailAfterTeardown("Klaida aktyvuojant \"GL Rendering Context\"");
    // Needs the context current, as every GL call does.
    InitGLState();
    return true;
}

void InitGLState() {
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClearStencil(0);
    // LEQUAL lets a pass draw over surfaces already at the same depth, as the motion-blur pass
    // does when it draws the world a second time.
    glDepthFunc(GL_LEQUAL);
    // Used wherever GL_POLYGON_OFFSET_FILL is enabled for shadows and effects drawn on surfaces;
    // the scene code never sets it again.
    glPolygonOffset(-0.5f, 1.0f);
    // Only stencil bit 0 is written, matching the shadow passes' reference 1 and mask 1.
    glStencilMask(1);

    glClearAccum(0.0f, 0.0f, 0.0f, 0.0f);
    // Cleared once here, since the driving scene never clears it and adds its history into it each
    // frame.
    glClear(GL_ACCUM_BUFFER_BIT);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, textureMinFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);

    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_EXP2);
    glFogf(GL_FOG_DENSITY, fogDensity);
    glFogfv(GL_FOG_COLOR, fogColour);

    // kitiNust picks nicest or fastest for all three hints.
    const GLenum hint = kitiNust ? GL_NICEST : GL_FASTEST;
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, hint);
    glHint(GL_FOG_HINT, hint);
    glHint(GL_POLYGON_SMOOTH_HINT, hint);

    glEnableClientState(GL_VERTEX_ARRAY);

    static const float noSpecular[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPos);
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, noSpecular);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void ResizeViewport(int width, int height) {
    // The height is at least 10, so the aspect never divides by zero.
    const int h = height < 10 ? 10 : height;
    const float aspect = static_cast<float>(width) / static_cast<float>(h);
    int viewWidth = width;
    int viewHeight = h;
    // Narrower than 4:3 keeps the width and cuts the height; wider keeps the height and cuts the
    // width. Example: 1280 x 1024 gives a height of 960 at y 32, and 1920 x 1080 gives a width of
    // 1440 at x 240.
    if (aspect < 1.3333f) {
        viewHeight = static_cast<int>(width * 0.25f * 3.0f);
    } else if (aspect > 1.3334f) {
        viewWidth = static_cast<int>(h / 3.0f * 4.0f);
    }
    const int x = (width - viewWidth) / 2;
    const int y = (height - viewHeight) / 2;
    glViewport(x, y, viewWidth, viewHeight);

    mouse.width = viewWidth - x;
    mouse.height = viewHeight - y;
    mouse.centreX = mouse.width / 2 + settings.windowX;
    mouse.centreY = mouse.height / 2 + settings.windowY;
}
