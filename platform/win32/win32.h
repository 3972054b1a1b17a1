// The small Win32 subset the game is written against, implemented on SDL2.
// Only what the game uses is declared; each call promises what its comment says.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Basic types -----------------------------------------------------------
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int;
using HRESULT = int32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LPCSTR = const char*;
using LPVOID = void*;
using ATOM = WORD;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define WINAPI
#define CALLBACK

struct WindowObject;
struct IconObject;
struct ModuleObject;
struct KernelObject;
using HWND = WindowObject*;
using HICON = IconObject*;
using HINSTANCE = ModuleObject*;
using HMODULE = ModuleObject*;
using HMENU = void*;
using HANDLE = KernelObject*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    int64_t QuadPart;
};

struct POINT {
    LONG x, y;
};
struct RECT {
    LONG left, top, right, bottom;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// ---- Result codes ------------------------------------------------------------
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

// ---- Messages ----------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_GETMINMAXINFO 0x0024
#define WM_SETICON 0x0080
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MOUSEWHEEL 0x020A

// WM_SIZE: wParam says how, lParam holds the new client width and height.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

#define ICON_SMALL 0
#define ICON_BIG 1

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define WHEEL_DELTA 120
#define WHEEL_PAGESCROLL 0xFFFFFFFFu

#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xFFFF))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xFFFF))
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define GET_WHEEL_DELTA_WPARAM(wp) ((short)HIWORD(wp))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)(((WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))
#define MAKEWPARAM(lo, hi) ((WPARAM)(DWORD)(((WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))

// ---- Virtual keys ------------------------------------------------------------
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_F1 0x70
#define VK_F4 0x73
#define VK_OEM_PLUS 0xBB
#define VK_OEM_MINUS 0xBD
// Letters and digits use their upper-case ASCII codes ('A' = 0x41, '0' = 0x30).
// What WM_CHAR carries for Esc: the ASCII escape character (our name; Win32 has none for it).
constexpr int EscapeCharacter = 27;

// ---- Window styles and placement -------------------------------------------------
#define WS_POPUP 0x80000000u
#define WS_VISIBLE 0x10000000u
#define WS_CAPTION 0x00C00000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_WINDOWEDGE 0x00000100u

#define GWL_WNDPROC (-4)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_FRAMECHANGED 0x0020
#define HWND_NOTOPMOST ((HWND)(intptr_t)-2)

#define SW_SHOWNORMAL 1
#define SW_SHOWMAXIMIZED 3

#define SPI_GETWORKAREA 0x0030
#define SPI_GETWHEELSCROLLLINES 0x0068

#define MB_OK 0x00000000u

#define MAKEINTRESOURCEA(i) ((LPCSTR)(uintptr_t)(WORD)(i))

// ---- Windows and messages ---------------------------------------------------
// Opens an SDL window whose client area is the rectangle's size; "STATIC" is the only class.
// Returns null when no display is available.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Destroys the window: sends WM_DESTROY to its procedure once; later calls do nothing.
BOOL DestroyWindow(HWND window);
// Grows the client rectangle by the frame the style adds (the caption when WS_CAPTION is set).
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
// Primary display size in pixels (1024×768 when no display is known).
int GetSystemMetrics(int index);
// GWL_WNDPROC installs the procedure and asks it for the smallest size (WM_GETMINMAXINFO); GWL_STYLE
// records the style and shows its frame (WS_CAPTION) and sizing border (WS_THICKFRAME) whenever the
// window is not fullscreen; GWL_EXSTYLE records. Returns the old value.
intptr_t SetWindowLongA(HWND window, int index, intptr_t value);
// WM_SETICON sets the window icon; any other message is sent to the window procedure at once.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Appends a message to the queue.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts WM_QUIT; GetMessageA then returns 0.
void PostQuitMessage(int exitCode);
// Pumps SDL events into the queue; TRUE when a message is waiting (PM_NOREMOVE leaves it there).
BOOL PeekMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
// Takes the next message, waiting for one; 0 for WM_QUIT, else non-zero.
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
// Posts WM_CHAR for a key message that produced a character (typed text, Esc, Enter, Backspace, Tab).
BOOL TranslateMessage(const MSG* msg);
// Calls the procedure of the message's window.
LRESULT DispatchMessageA(const MSG* msg);
// Default handling: WM_CLOSE destroys the window, everything else returns 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The client rectangle, with showCmd SW_SHOWMAXIMIZED for a maximised window.
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
// Leaves fullscreen, shows the style's frame again, then maximises or restores size and position.
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
BOOL GetWindowRect(HWND window, RECT* rect);
// Moves the window; with WS_POPUP|WS_EX_TOPMOST style it covers the display (desktop fullscreen).
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);

// SPI_GETWHEELSCROLLLINES writes a UINT line count (3 unless the harness sets another);
// SPI_GETWORKAREA a RECT, the primary display less its panels (1024×768 when no display is known).
BOOL SystemParametersInfoA(UINT action, UINT param, void* value, UINT winIni);

// Shows a simple message box and always writes "caption: text" to standard error.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// ---- Modules and icons -------------------------------------------------------
HMODULE GetModuleHandleA(LPCSTR moduleName);
// Resource 103 is the icon embedded in the executable; other ids give null.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
BOOL DestroyIcon(HICON icon);

// ---- Time ----------------------------------------------------------------------
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* counter);
// Milliseconds since start-up, wrapping at 2^32.
DWORD timeGetTime();
void Sleep(DWORD milliseconds);

// ---- Threads, events, critical sections -----------------------------------------
using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

struct CRITICAL_SECTION {
    void* impl;
};
void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

// Starts a thread running routine(param); the handle is signalled when it ends.
HANDLE CreateThread(void* security, size_t stackSize, LPTHREAD_START_ROUTINE routine, LPVOID param, DWORD flags,
                    DWORD* threadId);
// Event objects; auto-reset events are cleared by the wait that sees them.
HANDLE CreateEventA(void* security, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// Waits for an event or a thread; WAIT_OBJECT_0 or WAIT_TIMEOUT.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Closes a handle; a thread handle is joined (or detached if still running) when closed.
BOOL CloseHandle(HANDLE handle);

// ---- Game controllers -----------------------------------------------------------
// TRUE while at least one game controller is plugged in.
BOOL GamepadConnected();

// ---- Entry point ---------------------------------------------------------------
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand);
