// Pixel formats, OpenGL contexts and their entry points, on SDL with Mesa under Xvfb.
#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform_test_window.h"

namespace {

// The descriptor as the game fills it.
PIXELFORMATDESCRIPTOR GameDescriptor(BYTE colour, BYTE depth, BYTE accum) {
    // Zero-initialised, so every field not set below is 0; stencil is always asked for with 8
    // bits, while colour, depth and accumulation bits come from the caller.
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = colour;
    descriptor.cAccumBits = accum;
    descriptor.cDepthBits = depth;
    descriptor.cStencilBits = 8;
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

// The -1 stays when glGetIntegerv writes nothing, so a failed query reads as -1 rather than as a
// plausible 0.
GLint GlInteger(GLenum name) {
    GLint value = -1;
    glGetIntegerv(name, &value);
    return value;
}

class PlatformGlContextTest : public PlatformWindowTest {
protected:
    // A window with its pixel format set, as the game makes it.
    HDC MakeGlWindow(const PIXELFORMATDESCRIPTOR& descriptor) {
        // The window is kept in window_ so a test can release its DC and destroy it later. Any
        // failing step returns nullptr: no DC, a chosen format other than 1, or a refused
        // SetPixelFormat; 1 is the only index these tests set, and index 2 is refused in
        // PixelFormatNeedsAnOpenGlRequest.
        window_ = MakeWindow();
        HDC dc = GetDC(window_);
        if (!dc || ChoosePixelFormat(dc, &descriptor) != 1 || !SetPixelFormat(dc, 1, &descriptor)) {
            return nullptr;
        }
        return dc;
    }

    // Only the latest MakeGlWindow window; every window from MakeWindow is also destroyed by
    // PlatformWindowTest::TearDown.
    HWND window_ = nullptr;
};

// Parameters are (depth bits, accumulation bits), combined in DepthAndAccumulation below.
class PlatformPixelFormatTest : public PlatformGlContextTest,
                                public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PlatformPixelFormatTest, NearestFormatHasStencilAndAccumulation) {
    const BYTE depth = static_cast<BYTE>(std::get<0>(GetParam()));
    const BYTE accum = static_cast<BYTE>(std::get<1>(GetParam()));
    HDC dc = MakeGlWindow(GameDescriptor(32, depth, accum));
    ASSERT_NE(dc, nullptr);
    // The class has CS_OWNDC, and asking again hands back the same DC.
    EXPECT_EQ(GetDC(window_), dc);

    PIXELFORMATDESCRIPTOR described{};
    // DescribePixelFormat returns the highest format index, here 1, and fills in the description
    // of format 1.
    ASSERT_EQ(DescribePixelFormat(dc, 1, sizeof described, &described), 1);
    EXPECT_EQ(described.cStencilBits, 8);
    // The nearest format may differ from the request: depth must be at least 16 whatever was
    // asked, and accumulation bits must be present whenever any were asked for.
    EXPECT_GE(described.cDepthBits, 16);
    EXPECT_TRUE(described.dwFlags & PFD_DOUBLEBUFFER);
    if (accum > 0) {
        EXPECT_GT(described.cAccumBits, 0);
    }

    HGLRC context = wglCreateContext(dc);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    // The description is what the framebuffer has, not what was asked.
    EXPECT_GT(GlInteger(GL_STENCIL_BITS), 0);
    EXPECT_EQ(described.cStencilBits, GlInteger(GL_STENCIL_BITS));
    EXPECT_EQ(described.cDepthBits, GlInteger(GL_DEPTH_BITS));
    // Accumulation is compared through its red channel only.
    EXPECT_EQ(described.cAccumRedBits, GlInteger(GL_ACCUM_RED_BITS));
    if (accum > 0) {
        EXPECT_GT(GlInteger(GL_ACCUM_RED_BITS), 0);
    }
    // With the context current, swapping succeeds; TeardownSucceedsOnceForEachPart shows it fails
    // once nothing is current.
    EXPECT_TRUE(SwapBuffers(dc));
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_TRUE(wglDeleteContext(context));
}

// Three depths times two accumulation sizes give six runs.
INSTANTIATE_TEST_SUITE_P(DepthAndAccumulation, PlatformPixelFormatTest,
                         ::testing::Combine(::testing::Values(16, 24, 32), ::testing::Values(0, 32)));

TEST_F(PlatformGlContextTest, PixelFormatNeedsAnOpenGlRequest) {
    HWND window = MakeWindow();
    HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    PIXELFORMATDESCRIPTOR descriptor = GameDescriptor(32, 24, 0);
    PIXELFORMATDESCRIPTOR notOpenGl = descriptor;
    notOpenGl.dwFlags &= ~PFD_SUPPORT_OPENGL;

    // A missing descriptor, a request without PFD_SUPPORT_OPENGL or a null DC gives format 0,
    // meaning none.
    EXPECT_EQ(ChoosePixelFormat(dc, nullptr), 0);
    EXPECT_EQ(ChoosePixelFormat(dc, &notOpenGl), 0);
    EXPECT_EQ(ChoosePixelFormat(nullptr, &descriptor), 0);
    EXPECT_FALSE(SetPixelFormat(dc, 1, nullptr));
    EXPECT_FALSE(SetPixelFormat(dc, 1, &notOpenGl));
    // Index 2 is refused even with a valid descriptor.
    EXPECT_FALSE(SetPixelFormat(dc, 2, &descriptor));
    EXPECT_EQ(DescribePixelFormat(dc, 1, sizeof descriptor, &descriptor), 0);  // no format yet
    // No context can be made on a DC whose pixel format is not yet set.
    EXPECT_EQ(wglCreateContext(dc), nullptr);

    EXPECT_TRUE(SetPixelFormat(dc, 1, &descriptor));
    EXPECT_FALSE(SetPixelFormat(dc, 1, &descriptor));  // once per window
    // A size one byte short of the descriptor is refused, while size 0 with a null pointer only
    // asks for the highest index and gets 1.
    EXPECT_EQ(DescribePixelFormat(dc, 1, sizeof descriptor - 1, &descriptor), 0);
    EXPECT_EQ(DescribePixelFormat(dc, 1, 0, nullptr), 1);
}

TEST_F(PlatformGlContextTest, SetPixelFormatKeepsTheWindowAsItWas) {
    // The same checks run on a hidden and on a shown window; SCOPED_TRACE labels which one failed.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        HWND window = MakeWindow(WS_CAPTION, 20, 10, 300, 200, "Kept");
        ASSERT_NE(window, nullptr);
        if (shown) {
            ShowWindow(window, SW_SHOW);
        }
        HDC dc = GetDC(window);
        PIXELFORMATDESCRIPTOR descriptor = GameDescriptor(32, 24, 0);
        ASSERT_TRUE(SetPixelFormat(dc, 1, &descriptor));

        // After the pixel format is set, the SDL window behind the handle must keep the title,
        // size, position and visibility given at creation, and stay non-resizable.
        SDL_Window* sdlWindow = SdlWindowOf(window);
        EXPECT_EQ(GetDC(window), dc);
        EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Kept");
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow, &width, &height);
        EXPECT_EQ(width, 300);
        EXPECT_EQ(height, 200);
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(sdlWindow, &x, &y);
        EXPECT_EQ(x, 20);
        EXPECT_EQ(y, 10);
        Uint32 flags = SDL_GetWindowFlags(sdlWindow);
        EXPECT_EQ((flags & SDL_WINDOW_SHOWN) != 0, shown);
        EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);
    }
}

TEST_F(PlatformGlContextTest, ProcAddressesAreHonestAboutTheCurrentContext) {
    // The last name exists in no GL, so it must fail even with a context current.
    const char* names[] = {"wglSwapIntervalEXT", "glActiveTexture", "glMultiTexCoord2f", "glNoSuchFunctionXYZ"};
    HDC dc = MakeGlWindow(GameDescriptor(32, 24, 0));
    ASSERT_NE(dc, nullptr);
    HGLRC context = wglCreateContext(dc);
    ASSERT_NE(context, nullptr);
    // Made, but not yet current.
    for (const char* name : names) {
        // Known names give nullptr as well while no context is current.
        EXPECT_EQ(wglGetProcAddress(name), nullptr) << name;
    }

    ASSERT_TRUE(wglMakeCurrent(dc, context));
    auto swapInterval = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(wglGetProcAddress("wglSwapIntervalEXT"));
    ASSERT_NE(swapInterval, nullptr);
    // Xvfb's GLX cannot set the interval: the answer must say so, not claim success.
    const bool settable = SDL_GL_SetSwapInterval(0) == 0;
    // SDL_GL_SetSwapInterval returns 0 on success, so the WGL entry must return nonzero exactly
    // when SDL could set the interval, and FALSE otherwise.
    EXPECT_EQ(swapInterval(0) != FALSE, settable);
    EXPECT_NE(wglGetProcAddress("glMultiTexCoord2f"), nullptr);
    EXPECT_EQ(wglGetProcAddress("glNoSuchFunctionXYZ"), nullptr);
    // A null name gives nullptr.
    EXPECT_EQ(wglGetProcAddress(nullptr), nullptr);
    auto activeTexture = reinterpret_cast<void(APIENTRY*)(GLenum)>(wglGetProcAddress("glActiveTexture"));
    ASSERT_NE(activeTexture, nullptr);
    // Calling through the returned pointer must act on the current context: GL_ACTIVE_TEXTURE then
    // reads back GL_TEXTURE1.
    activeTexture(GL_TEXTURE1);
    EXPECT_EQ(GlInteger(GL_ACTIVE_TEXTURE), GL_TEXTURE1);

    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    // Once the context is released, every name gives nullptr again, as before it was made current.
    for (const char* name : names) {
        EXPECT_EQ(wglGetProcAddress(name), nullptr) << name;
    }
    EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(PlatformGlContextTest, TeardownSucceedsOnceForEachPart) {
    HDC dc = MakeGlWindow(GameDescriptor(32, 24, 0));
    ASSERT_NE(dc, nullptr);
    HGLRC context = wglCreateContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, context));
    // A second window supplies a DC belonging to another window for the ReleaseDC check below.
    HWND other = MakeWindow();

    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    // Releasing the context also clears SDL's current context.
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_FALSE(SwapBuffers(dc));  // nothing is current
    // A context deletes once; a second delete and a null handle fail, and the deleted context
    // cannot be made current.
    EXPECT_TRUE(wglDeleteContext(context));
    EXPECT_FALSE(wglDeleteContext(context));
    EXPECT_FALSE(wglDeleteContext(nullptr));
    EXPECT_FALSE(wglMakeCurrent(dc, context));
    // ReleaseDC returns 1 only when the DC belongs to the window named; another window's DC or a
    // null window gives 0.
    EXPECT_EQ(ReleaseDC(window_, GetDC(other)), 0);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
    EXPECT_EQ(ReleaseDC(window_, dc), 1);
    // The window destroys once; afterwards its DC makes no context and cannot swap.
    EXPECT_TRUE(DestroyWindow(window_));
    EXPECT_FALSE(DestroyWindow(window_));
    EXPECT_EQ(wglCreateContext(dc), nullptr);
    EXPECT_FALSE(SwapBuffers(dc));
    EXPECT_TRUE(DestroyWindow(other));
    // The class is unregistered once here, so the UnregisterClassA in TearDown finds nothing left;
    // its result is ignored there.
    EXPECT_TRUE(UnregisterClassA(kClassName, GetModuleHandleA(nullptr)));
    EXPECT_FALSE(UnregisterClassA(kClassName, GetModuleHandleA(nullptr)));
}

}  // namespace
