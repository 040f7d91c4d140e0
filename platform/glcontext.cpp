// Device contexts, pixel formats and OpenGL contexts, on SDL2.
#include "platform/glcontext.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/window_record.h"

// The address of this record is the HGLRC that wglCreateContext hands out. It stays valid while
// the unique_ptr in renderContexts owns the record, even as the vector grows.
struct RenderContextRecord {
    SDL_GLContext context;
};

namespace {

// Owns every context made by wglCreateContext, in order of creation. An entry leaves only in
// wglDeleteContext.
std::vector<std::unique_ptr<RenderContextRecord>> renderContexts;

// Finds the record by pointer identity. A handle already deleted, or one never made here, gives
// null rather than a dangling record.
RenderContextRecord* FindRenderContext(HGLRC context) {
    for (const auto& record : renderContexts) {
        if (record.get() == context) {
            return record.get();
        }
    }
    return nullptr;
}

// SDL makes every new context current; Windows does not, so the caller's current
// context comes back when this goes out of scope.
class KeepCurrentContext {
public:
    // Takes the current window and context at construction; either may be null. The destructor
    // makes exactly that pair current again, so a null context saved here releases whatever SDL
    // made current meanwhile.
    KeepCurrentContext() : window_(SDL_GL_GetCurrentWindow()), context_(SDL_GL_GetCurrentContext()) {}
    ~KeepCurrentContext() { SDL_GL_MakeCurrent(window_, context_); }
    KeepCurrentContext(const KeepCurrentContext&) = delete;
    KeepCurrentContext& operator=(const KeepCurrentContext&) = delete;

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

// Compares the two attribute sets byte for byte. CandidateAttributes uses it to drop a loosening
// step that left the candidate unchanged.
bool SameAttributes(const GlAttributes& a, const GlAttributes& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The colour size rounds down to one of three layouts by cColorBits: 32 or more gives 8:8:8:8, 24
// to 31 gives 8:8:8 with no alpha, and anything lower gives 5:6:5. Depth and stencil are passed
// through as asked.
GlAttributes RequestedAttributes(const PIXELFORMATDESCRIPTOR& descriptor) {
    GlAttributes asked{};
    if (descriptor.cColorBits >= 32) {
        asked.red = asked.green = asked.blue = asked.alpha = 8;
    } else if (descriptor.cColorBits >= 24) {
        asked.red = asked.green = asked.blue = 8;
    } else {
        asked.red = 5;
        asked.green = 6;
        asked.blue = 5;
    }
    asked.depth = descriptor.cDepthBits;
    asked.stencil = descriptor.cStencilBits;
    if (descriptor.cAccumBits > 0) {
        // Splits the accumulation bits over four channels, rounding up, with at least 8 per
        // channel. For example, cAccumBits 64 gives 16 per channel, and 16 gives 4, which is
        // raised to 8.
        int perChannel = std::max(8, (descriptor.cAccumBits + 3) / 4);
        asked.accumRed = asked.accumGreen = asked.accumBlue = asked.accumAlpha = perChannel;
    }
    asked.doubleBuffer = (descriptor.dwFlags & PFD_DOUBLEBUFFER) ? 1 : 0;
    return asked;
}

// The request, then ever looser ones, each giving up a little more of it.
std::vector<GlAttributes> CandidateAttributes(const GlAttributes& asked) {
    // The request itself is tried first, so an exact match wins before any compromise.
    std::vector<GlAttributes> candidates{asked};
    GlAttributes next = asked;
    // Each change applies to the running copy, so the loosening steps stack. A step that leaves
    // the copy equal to the last candidate adds nothing. For example, 32-bit colour with depth 32
    // and no stencil gives depth 32, then 24, then 16, then 5:6:5 colour, then no depth.
    auto loosen = [&](void (*change)(GlAttributes&)) {
        change(next);
        if (!SameAttributes(next, candidates.back())) {
            candidates.push_back(next);
        }
    };
    // Mesa offers a stencil buffer only beside a 24-bit depth buffer.
    loosen([](GlAttributes& a) {
        // Only a request with stencil is changed, and its depth becomes exactly 24 even if less
        // was asked. For example, depth 16 with stencil 8 becomes 24/8.
        if (a.stencil > 0) {
            a.depth = 24;
            a.stencil = 8;
        }
    });
    loosen([](GlAttributes& a) { a.depth = std::min(a.depth, 24); });
    loosen([](GlAttributes& a) { a.accumRed = a.accumGreen = a.accumBlue = a.accumAlpha = 0; });
    // The stencil buffer is given up before depth drops to 16, and colour is given up last but
    // one.
    loosen([](GlAttributes& a) { a.stencil = 0; });
    loosen([](GlAttributes& a) { a.depth = std::min(a.depth, 16); });
    loosen([](GlAttributes& a) {
        a.red = 5;
        a.green = 6;
        a.blue = 5;
        a.alpha = 0;
    });
    loosen([](GlAttributes& a) { a.depth = 0; });
    return candidates;
}

// No context version or profile is set, so Mesa gives its compatibility context.
void ApplyAttributes(const GlAttributes& attributes) {
    // Resetting first keeps attributes set by an earlier call from leaking into this one. SDL
    // reads these globals when it makes a window or context, so this must run before each of
    // those.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, attributes.accumRed);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, attributes.accumGreen);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, attributes.accumBlue);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, attributes.accumAlpha);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, attributes.doubleBuffer);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
}

// A failed query reads as 0. Values outside 0..255 are clamped so they fit the descriptor's BYTE
// fields without wrapping.
BYTE CurrentAttribute(SDL_GLattr attribute) {
    int value = 0;
    if (SDL_GL_GetAttribute(attribute, &value) != 0) {
        return 0;
    }
    return static_cast<BYTE>(std::clamp(value, 0, 255));
}

// What the current context's framebuffer really has.
PIXELFORMATDESCRIPTOR DescribeCurrentFramebuffer() {
    PIXELFORMATDESCRIPTOR d{};
    d.nSize = sizeof d;
    d.nVersion = 1;
    d.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if (CurrentAttribute(SDL_GL_DOUBLEBUFFER)) {
        d.dwFlags |= PFD_DOUBLEBUFFER;
    }
    d.iPixelType = PFD_TYPE_RGBA;
    d.cRedBits = CurrentAttribute(SDL_GL_RED_SIZE);
    d.cGreenBits = CurrentAttribute(SDL_GL_GREEN_SIZE);
    d.cBlueBits = CurrentAttribute(SDL_GL_BLUE_SIZE);
    d.cAlphaBits = CurrentAttribute(SDL_GL_ALPHA_SIZE);
    // The shifts assume blue lowest, then green, red and alpha. For 8:8:8:8 that gives green 8,
    // red 16 and alpha 24; for 5:6:5 it gives green 5 and red 11.
    d.cBlueShift = 0;
    d.cGreenShift = d.cBlueBits;
    d.cRedShift = static_cast<BYTE>(d.cBlueBits + d.cGreenBits);
    d.cAlphaShift = static_cast<BYTE>(d.cRedShift + d.cRedBits);
    d.cColorBits = static_cast<BYTE>(d.cRedBits + d.cGreenBits + d.cBlueBits + d.cAlphaBits);
    d.cAccumRedBits = CurrentAttribute(SDL_GL_ACCUM_RED_SIZE);
    d.cAccumGreenBits = CurrentAttribute(SDL_GL_ACCUM_GREEN_SIZE);
    d.cAccumBlueBits = CurrentAttribute(SDL_GL_ACCUM_BLUE_SIZE);
    d.cAccumAlphaBits = CurrentAttribute(SDL_GL_ACCUM_ALPHA_SIZE);
    // The sum is capped because four channel bytes can exceed a byte: 4 × 64 = 256 becomes 255.
    d.cAccumBits = static_cast<BYTE>(
        std::min(255, d.cAccumRedBits + d.cAccumGreenBits + d.cAccumBlueBits + d.cAccumAlphaBits));
    d.cDepthBits = CurrentAttribute(SDL_GL_DEPTH_SIZE);
    d.cStencilBits = CurrentAttribute(SDL_GL_STENCIL_SIZE);
    d.iLayerType = PFD_MAIN_PLANE;
    return d;
}

// A window is only good if a context can be made on it; the probe context also tells
// what the visual really has.
bool ProbeWindow(SDL_Window* window, PIXELFORMATDESCRIPTOR* described) {
    // Declared before the probe context exists, so the caller's context is current again once the
    // probe is made current, read and deleted.
    KeepCurrentContext keep;
    SDL_GLContext probe = SDL_GL_CreateContext(window);
    if (!probe) {
        return false;
    }
    *described = DescribeCurrentFramebuffer();
    // The probe only served to read the framebuffer. The real context is made later by
    // wglCreateContext with the same attributes.
    SDL_GL_DeleteContext(probe);
    return true;
}

// The old SDL window goes only once its replacement works, so a failed attempt leaves
// the window as it was.
bool RemakeWindowWith(WindowRecord& window, const GlAttributes& attributes) {
    // SDL picks the visual when it creates the window, so the attributes must be in place before
    // MakeSdlWindow.
    ApplyAttributes(attributes);
    SDL_Window* replacement = MakeSdlWindow(window);
    if (!replacement) {
        return false;
    }
    PIXELFORMATDESCRIPTOR described{};
    if (!ProbeWindow(replacement, &described)) {
        SDL_DestroyWindow(replacement);
        return false;
    }
    SDL_DestroyWindow(window.sdlWindow);
    window.sdlWindow = replacement;
    // Setting hasPixelFormat makes SetPixelFormat refuse any later call for this window.
    window.dc.hasPixelFormat = true;
    // Kept so that wglCreateContext can reapply exactly the attributes that worked.
    // DescribePixelFormat reports the stored description.
    window.dc.attributes = attributes;
    window.dc.described = described;
    return true;
}

// An entry point that wglGetProcAddress can return, with the core version and the extension under
// which a context offers it.
struct GlFunction {
    const char* name;
    int coreVersion;  // major * 10 + minor; 0 when no core version has it
    const char* extension;
    const char* extensionName;  // the extension's name for the function
};

// For example, glActiveTexture on a 1.3 or later context resolves under its own name. On an older
// context that lists GL_ARB_multitexture it resolves as glActiveTextureARB. The ARB names have no
// core version, so only the extension counts for them.
const GlFunction glFunctions[] = {
    {"glActiveTexture", 13, "GL_ARB_multitexture", "glActiveTextureARB"},
    {"glMultiTexCoord2f", 13, "GL_ARB_multitexture", "glMultiTexCoord2fARB"},
    {"glActiveTextureARB", 0, "GL_ARB_multitexture", "glActiveTextureARB"},
    {"glMultiTexCoord2fARB", 0, "GL_ARB_multitexture", "glMultiTexCoord2fARB"},
};

const GlFunction* FindGlFunction(const char* name) {
    for (const GlFunction& function : glFunctions) {
        if (std::strcmp(function.name, name) == 0) {
            return &function;
        }
    }
    return nullptr;
}

// Needs a current context. "2.1 Mesa ..." gives 21. A missing or unparsable string gives 0, which
// fails every core-version check, so only extensions then count.
int CurrentGlVersion() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
        return 0;
    }
    return major * 10 + minor;
}

// The name under which the current context offers the function, or null.
const char* OfferedSymbol(const GlFunction& function) {
    // The core version is checked before the extension, so a 1.3 context returns the plain name
    // even if its extension string lacks GL_ARB_multitexture.
    if (function.coreVersion > 0 && CurrentGlVersion() >= function.coreVersion) {
        return function.name;
    }
    if (SDL_GL_ExtensionSupported(function.extension)) {
        return function.extensionName;
    }
    return nullptr;
}

// Returned by wglGetProcAddress for "wglSwapIntervalEXT". It is declared APIENTRY so it matches
// PFNWGLSWAPINTERVALEXTPROC. SDL reports success as 0.
BOOL APIENTRY SetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0 ? TRUE : FALSE;
}

}  // namespace

// The DC lives inside the window record, so its address is valid exactly as long as the window. A
// handle not among the live windows gives null.
HDC GetDC(HWND window) {
    if (!window) {
        return ScreenDeviceContext();
    }
    WindowRecord* record = FindLiveWindow(window);
    return record ? &record->dc : nullptr;
}

// Nothing is freed, since the DC belongs to the window record. The result is 1 only when the DC
// given is that window's own DC.
int ReleaseDC(HWND window, HDC dc) {
    if (!window) {
        return (dc && dc == ScreenDeviceContext()) ? 1 : 0;
    }
    WindowRecord* record = FindLiveWindow(window);
    return (record && dc == &record->dc) ? 1 : 0;
}

// There is only one format, 1. The real matching is done by SetPixelFormat, which walks the list
// of candidates.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor) {
    if (!FindWindowOfDc(dc) || !descriptor || !(descriptor->dwFlags & PFD_SUPPORT_OPENGL)) {
        return 0;
    }
    return 1;
}

// As on Windows, a window's pixel format is set once: a context may already live on
// the SDL window that a second call would replace.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor) {
    WindowRecord* window = FindWindowOfDc(dc);
    if (!window || window->dc.hasPixelFormat || format != 1 || !descriptor ||
        !(descriptor->dwFlags & PFD_SUPPORT_OPENGL)) {
        return FALSE;
    }
    // The first candidate that yields both a window and a working probe context wins, so the
    // window gets the closest visual the system has.
    for (const GlAttributes& attributes : CandidateAttributes(RequestedAttributes(*descriptor))) {
        if (RemakeWindowWith(*window, attributes)) {
            return TRUE;
        }
    }
    // SDL_GetError holds the error from the last candidate tried.
    std::fprintf(stderr, "No OpenGL visual for the pixel format: %s\n", SDL_GetError());
    return FALSE;
}

int DescribePixelFormat(HDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* descriptor) {
    WindowRecord* window = FindWindowOfDc(dc);
    if (!window || !window->dc.hasPixelFormat) {
        return 0;
    }
    // A null descriptor asks only how many formats there are.
    if (!descriptor) {
        return 1;
    }
    // Checked only after the null case, so a count query succeeds whatever format and size it
    // passes.
    if (format != 1 || size < sizeof(PIXELFORMATDESCRIPTOR)) {
        return 0;
    }
    *descriptor = window->dc.described;
    return 1;
}

HGLRC wglCreateContext(HDC dc) {
    WindowRecord* window = FindWindowOfDc(dc);
    if (!window || !window->dc.hasPixelFormat) {
        return nullptr;
    }
    // SDL makes the context from the global attributes, which a later SetPixelFormat on another
    // window may have changed. They are reapplied from this window's DC so the context matches its
    // visual.
    ApplyAttributes(window->dc.attributes);
    SDL_GLContext context;
    {
        // Scoped so the caller's current context comes back right after creation, and the new
        // context is not left current.
        KeepCurrentContext keep;
        context = SDL_GL_CreateContext(window->sdlWindow);
    }
    if (!context) {
        std::fprintf(stderr, "OpenGL context could not be made: %s\n", SDL_GetError());
        return nullptr;
    }
    renderContexts.push_back(std::make_unique<RenderContextRecord>(RenderContextRecord{context}));
    return renderContexts.back().get();
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    // A null context releases the current one, and the DC is not checked in that case.
    if (!context) {
        return SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr) == 0 ? TRUE : FALSE;
    }
    WindowRecord* window = FindWindowOfDc(dc);
    RenderContextRecord* record = FindRenderContext(context);
    if (!window || !window->dc.hasPixelFormat || !record) {
        return FALSE;
    }
    return SDL_GL_MakeCurrent(window->sdlWindow, record->context) == 0 ? TRUE : FALSE;
}

BOOL wglDeleteContext(HGLRC context) {
    auto found = std::find_if(renderContexts.begin(), renderContexts.end(),
                              [context](const std::unique_ptr<RenderContextRecord>& r) { return r.get() == context; });
    if (found == renderContexts.end()) {
        return FALSE;
    }
    // SDL releases the context first when it is current.
    SDL_GL_DeleteContext((*found)->context);
    // Erasing the entry frees the record, so FindRenderContext no longer knows the handle and
    // later calls with it fail.
    renderContexts.erase(found);
    return TRUE;
}

PROC wglGetProcAddress(LPCSTR name) {
    // Whether a function is offered is judged against the current context, so without one nothing
    // is returned.
    if (!name || !SDL_GL_GetCurrentContext()) {
        return nullptr;
    }
    if (std::strcmp(name, "wglSwapIntervalEXT") == 0) {
        return reinterpret_cast<PROC>(&SetSwapInterval);
    }
    const GlFunction* function = FindGlFunction(name);
    const char* symbol = function ? OfferedSymbol(*function) : nullptr;
    // Names outside glFunctions give null even if the driver has them.
    return symbol ? reinterpret_cast<PROC>(SDL_GL_GetProcAddress(symbol)) : nullptr;
}

// SDL swaps only the window whose context is current.
BOOL SwapBuffers(HDC dc) {
    WindowRecord* window = FindWindowOfDc(dc);
    // A window other than the one the current context is on gets FALSE, and nothing is swapped.
    if (!window || SDL_GL_GetCurrentWindow() != window->sdlWindow) {
        return FALSE;
    }
    SDL_GL_SwapWindow(window->sdlWindow);
    return TRUE;
}
