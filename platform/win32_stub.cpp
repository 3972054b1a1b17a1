// Placeholder until the window layer lands.
#include <chrono>
#include <cstdio>

#include "platform/win32.h"
#include "platform/win32_exit.h"

// Answers the window, message and icon calls with fixed results and opens nothing: creation yields
// null, and most calls that act on a window report failure or zero. Only the message box, which
// writes to standard error, and the performance counter, which reads a real clock, do more.
HWND CreateWindowExA(DWORD, LPCSTR, LPCSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID) { return nullptr; }
BOOL DestroyWindow(HWND) { return FALSE; }
BOOL AdjustWindowRect(RECT*, DWORD, BOOL) { return TRUE; }
// Every index other than SM_CXSCREEN gets the height, 768.
int GetSystemMetrics(int index) { return index == SM_CXSCREEN ? 1024 : 768; }
intptr_t SetWindowLongA(HWND, int, intptr_t) { return 0; }
LRESULT SendMessageA(HWND, UINT, WPARAM, LPARAM) { return 0; }
BOOL PostMessageA(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
void PostQuitMessage(int) {}
BOOL PeekMessageA(MSG*, HWND, UINT, UINT, UINT) { return FALSE; }
// FALSE is also the answer for WM_QUIT, so a loop that runs until zero ends at its first call.
BOOL GetMessageA(MSG*, HWND, UINT, UINT) { return FALSE; }
BOOL TranslateMessage(const MSG*) { return FALSE; }
LRESULT DispatchMessageA(const MSG*) { return 0; }
LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }
BOOL GetWindowPlacement(HWND, WINDOWPLACEMENT*) { return FALSE; }
BOOL SetWindowPlacement(HWND, const WINDOWPLACEMENT*) { return FALSE; }
BOOL GetWindowRect(HWND, RECT*) { return FALSE; }
BOOL SetWindowPos(HWND, HWND, int, int, int, int, UINT) { return FALSE; }
BOOL SystemParametersInfoA(UINT, UINT, void*, UINT) { return FALSE; }
int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return 1;
}
HMODULE GetModuleHandleA(LPCSTR) { return nullptr; }
HICON LoadIconA(HINSTANCE, LPCSTR) { return nullptr; }
BOOL DestroyIcon(HICON) { return TRUE; }
// Must match the tick of steady_clock, whose raw count the counter returns: with nanosecond ticks,
// a difference of 1500000000 divided by this is 1.5 seconds.
BOOL QueryPerformanceFrequency(LARGE_INTEGER* f) { f->QuadPart = 1000000000; return TRUE; }
BOOL QueryPerformanceCounter(LARGE_INTEGER* c) {
    c->QuadPart = std::chrono::steady_clock::now().time_since_epoch().count();
    return TRUE;
}
// Stays at 0, so intervals measured with it are 0 too; only the performance counter advances.
DWORD timeGetTime() { return 0; }
int PlatformExitCode(int result) { return result; }
