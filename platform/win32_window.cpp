// Windows as SDL windows: creation, styles, placement, desktop fullscreen and destruction.
#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/player_messages.h"
#include "platform/win32.h"
#include "platform/win32_video.h"
#include "platform/win32_window_object.h"

namespace {

std::unique_ptr<WindowObject> theWindow;

bool WantsFullscreen(const WindowObject& w) { return (w.style & WS_POPUP) && !(w.style & WS_CAPTION); }

}  // namespace

WindowObject* CurrentWindow() { return theWindow.get(); }

bool IsLiveWindow(HWND window) { return window && window == theWindow.get() && !window->destroyed; }

SDL_Window* PlatformSdlWindow(HWND window) { return IsLiveWindow(window) ? window->sdl : nullptr; }

bool PlatformWindowIsFullscreen(HWND window) {
    return IsLiveWindow(window) && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE, LPVOID) {
    if (!className || std::strcmp(className, "STATIC") != 0 || IsLiveWindow(theWindow.get()) ||
        !PlatformVideoAvailable())
        return nullptr;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!(style & WS_VISIBLE)) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* sdl = SDL_CreateWindow(windowName ? windowName : "", x, y, width, height, flags);
    if (!sdl) {
        NoteStartupFailure(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // One window at a time: a window destroyed earlier (its device long released) goes for good now.
    if (theWindow) SDL_DestroyWindow(theWindow->sdl);
    ResetMessageQueue();
    theWindow = std::make_unique<WindowObject>();
    theWindow->sdl = sdl;
    theWindow->style = style;
    theWindow->exStyle = exStyle;
    return theWindow.get();
}

BOOL DestroyWindow(HWND window) {
    if (!IsLiveWindow(window)) return FALSE;
    window->destroyed = true;
    if (window->procedure) window->procedure(window, WM_DESTROY, 0, 0);
    // The SDL window stays alive (hidden) until the process ends: the device's renderer may still
    // refer to it, and the device is released after the window is gone.
    SDL_HideWindow(window->sdl);
    return TRUE;
}

// The SDL window's size is its client area and the desktop draws the frame, so no frame is added.
BOOL AdjustWindowRect(RECT* rect, DWORD, BOOL) { return rect != nullptr; }

int GetSystemMetrics(int index) {
    SDL_DisplayMode mode{};
    const bool known = PlatformVideoAvailable() && SDL_GetDesktopDisplayMode(0, &mode) == 0;
    if (index == SM_CXSCREEN) return known ? mode.w : 1024;
    if (index == SM_CYSCREEN) return known ? mode.h : 768;
    return 0;
}

intptr_t SetWindowLongA(HWND window, int index, intptr_t value) {
    if (!IsLiveWindow(window)) return 0;
    intptr_t previous = 0;
    switch (index) {
    case GWL_WNDPROC:
        previous = reinterpret_cast<intptr_t>(window->procedure);
        window->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWL_STYLE:
        previous = window->style;
        window->style = static_cast<DWORD>(value);
        SDL_SetWindowBordered(window->sdl, (window->style & WS_CAPTION) ? SDL_TRUE : SDL_FALSE);
        break;
    case GWL_EXSTYLE:
        previous = window->exStyle;
        window->exStyle = static_cast<DWORD>(value);
        break;
    default: break;
    }
    return previous;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (!IsLiveWindow(window) || !rect) return FALSE;
    int x, y, w, h;
    SDL_GetWindowPosition(window->sdl, &x, &y);
    SDL_GetWindowSize(window->sdl, &w, &h);
    *rect = {x, y, x + w, y + h};
    return TRUE;
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    if (!placement || placement->length != sizeof(WINDOWPLACEMENT) ||
        !GetWindowRect(window, &placement->rcNormalPosition))
        return FALSE;
    placement->flags = 0;
    placement->showCmd = 1;
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement) {
    if (!IsLiveWindow(window) || !placement) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    SDL_SetWindowFullscreen(window->sdl, 0);
    SDL_SetWindowSize(window->sdl, r.right - r.left, r.bottom - r.top);
    SDL_SetWindowPosition(window->sdl, r.left, r.top);
    return TRUE;
}

// A popup window without caption and topmost covers the display: desktop fullscreen.
BOOL SetWindowPos(HWND window, HWND, int x, int y, int, int, UINT flags) {
    if (!IsLiveWindow(window)) return FALSE;
    if (WantsFullscreen(*window)) {
        SDL_SetWindowFullscreen(window->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return TRUE;
    }
    SDL_SetWindowFullscreen(window->sdl, 0);
    if (!(flags & SWP_NOMOVE)) SDL_SetWindowPosition(window->sdl, x, y);
    return TRUE;
}
