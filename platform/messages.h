// Window classes, windows and the message queue, on SDL2.
//
// What the game relies on and this layer provides:
// - WM_CREATE is delivered to the window procedure inside CreateWindowExA.
// - ShowWindow(SW_SHOW) delivers WM_MOVE with the client area's screen position,
//   then WM_ACTIVATE, synchronously.
// - Minimising gives WM_ACTIVATE with a non-zero high word of wParam; focus loss
//   WM_KILLFOCUS; the close box (and SDL's quit request) WM_CLOSE.
// - Keys arrive as WM_KEYDOWN/WM_KEYUP with Windows virtual-key codes 0..255, never
//   SDL codes; auto-repeat downs are delivered (bit 30 of lParam set). Keys with Alt
//   held, Alt itself and F10 arrive as WM_SYSKEYDOWN/WM_SYSKEYUP.
// - Mouse buttons and the wheel (multiples of 120 in the high word) as their messages.
// - The screen saver stays off while the game runs.
#pragma once

#include "win_types.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
// In the high word of a key message's lParam: the key was already down (an auto-repeat).
#define KF_REPEAT 0x4000
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCOMMAND 0x0112
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MOUSEWHEEL 0x020A

#define WA_INACTIVE 0
#define WA_ACTIVE 1

#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1

#define SC_CLOSE 0xF060
#define SC_SCREENSAVE 0xF140
#define SC_MONITORPOWER 0xF170

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define SW_HIDE 0
#define SW_SHOW 5

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_OWNDC 0x0020

#define WS_POPUP 0x80000000u
#define WS_CAPTION 0x00C00000u
#define WS_SYSMENU 0x00080000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_EX_APPWINDOW 0x00040000u
#define WS_EX_WINDOWEDGE 0x00000100u

#define IDI_WINLOGO (reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(32517)))
#define IDC_ARROW (reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(32512)))

// Windows virtual-key codes that the layer produces (letters and digits are their
// upper-case ASCII codes).
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F10 0x79
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE

struct WNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// The program's own module; the handle is only passed back to the calls below.
HMODULE GetModuleHandleA(LPCSTR moduleName);

HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);

// Registers a class name with its window procedure; 0 when the name is taken or null.
WORD RegisterClassA(const WNDCLASSA* windowClass);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);

// The outer size of a window whose client area is the rectangle. Here the window
// manager draws any frame outside the client area, so the rectangle stays as it is.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// Creates the window hidden (an SDL window with OpenGL); WM_CREATE reaches the class's
// window procedure before this returns. WS_POPUP with a pending full-screen mode
// (ChangeDisplaySettingsExA) makes a full-screen window. Null on failure.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);

BOOL ShowWindow(HWND window, int command);
BOOL SetForegroundWindow(HWND window);
HWND SetFocus(HWND window);
// The window of ours that has the keyboard focus, or null while another program (or
// none of our windows) has it.
HWND GetFocus();

// Takes at most one message: first those already queued, then those made from the
// SDL events waiting now. Never blocks.
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Cursor visibility with the Windows display counter: shown while the count is >= 0.
int ShowCursor(BOOL show);
// Screen coordinates of the system cursor.
BOOL GetCursorPos(POINT* point);
// Moves the system cursor only while a window of ours has the focus (FALSE otherwise):
// the pointer is not taken from the program the user works in.
BOOL SetCursorPos(int x, int y);

// Hooks for tests: a fake system cursor, which takes every move, focused or not. Null
// functions restore the real one.
struct CursorHooks {
    BOOL (*get)(POINT* point);
    BOOL (*set)(int x, int y);
};
void SetCursorHooks(const CursorHooks* hooks);

// The Windows virtual-key code for an SDL keycode, or 0 when the key has none.
// Always below 256.
int VirtualKeyFromSdlKey(int sdlKeycode);
