// Windows as SDL windows: creation, styles, placement, desktop fullscreen and destruction.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/host/player_messages.h"
#include "platform/present/letterbox.h"
#include "platform/win32/between_frames.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/video.h"
#include "platform/win32/win32.h"
#include "platform/win32/window_object.h"

namespace {

std::unique_ptr<WindowObject> theWindow;
constexpr int FrameWaitMs = 250;

bool WantsFullscreen(const WindowObject& w) { return (w.style & WS_POPUP) && !(w.style & WS_CAPTION); }

bool IsFullscreen(const WindowObject& w) { return SDL_GetWindowFlags(w.sdl) & SDL_WINDOW_FULLSCREEN; }

// SDL ignores frame changes on a fullscreen window, so the style's frame is shown only outside
// fullscreen; the captionless fullscreen style keeps the frame until fullscreen hides it.
void ShowStyleFrame(const WindowObject& w) {
    if (IsFullscreen(w) || WantsFullscreen(w)) return;
    SDL_SetWindowBordered(w.sdl, (w.style & WS_CAPTION) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(w.sdl, (w.style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
}

void LeaveFullscreen(const WindowObject& w) {
    if (IsFullscreen(w)) SDL_SetWindowFullscreen(w.sdl, 0);
    ShowStyleFrame(w);
}

// Windows asks the procedure for the limits whenever it sizes the window; SDL forgets them when it
// re-creates the window for a renderer, so they are asked again each time the window is shown.
void AskSizeLimits(WindowObject& w) {
    if (!w.procedure) return;
    MINMAXINFO info{};
    w.procedure(&w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (info.ptMinTrackSize.x > 0 && info.ptMinTrackSize.y > 0)
        SDL_SetWindowMinimumSize(w.sdl, info.ptMinTrackSize.x, info.ptMinTrackSize.y);
    if (info.ptMaxTrackSize.x > 0 && info.ptMaxTrackSize.y > 0) {
        SDL_SetWindowMaximumSize(w.sdl, info.ptMaxTrackSize.x, info.ptMaxTrackSize.y);
        w.largest = info.ptMaxTrackSize;
    }
}

// Windows keeps a new window on the work area; here the desktop draws the frame, so only once the
// window is shown is its size known. A window that does not fit with its frame shrinks, keeping its
// shape, and is centred on the work area.
void KeepOnWorkArea(SDL_Window* sdl) {
    int top = 0, left = 0, bottom = 0, right = 0, width = 0, height = 0, x = 0, y = 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // The window manager tells the frame a moment after the window appears; without one it stays 0.
    for (int waited = 0; waited < FrameWaitMs && top == 0; waited += 10) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(sdl, &top, &left, &bottom, &right) != 0) return;
        if (top == 0) SDL_Delay(10);
    }
    SDL_GetWindowSize(sdl, &width, &height);
    SDL_GetWindowPosition(sdl, &x, &y);
    // Under a window manager SDL's position is the frame's corner.
    const SDL_Rect framed{x, y, width + left + right, height + top + bottom};
    if (framed.x >= usable.x && framed.y >= usable.y && framed.x + framed.w <= usable.x + usable.w &&
        framed.y + framed.h <= usable.y + usable.h)
        return;
    const double scale =
        std::min({1.0, double(usable.w - left - right) / width, double(usable.h - top - bottom) / height});
    width = static_cast<int>(width * scale);
    height = static_cast<int>(height * scale);
    SDL_SetWindowSize(sdl, width, height);
    // SDL places the client area, and takes the frame it now knows off that itself.
    SDL_SetWindowPosition(sdl, usable.x + left + (usable.w - left - right - width) / 2,
                          usable.y + top + (usable.h - top - bottom - height) / 2);
}

// Once, the first time the window the game draws in shows its frame (SDL may re-create it for the
// renderer): at start-up, or on leaving fullscreen when the game started in it.
void PlaceOnce(WindowObject& w) {
    if (w.placed || !(w.style & WS_CAPTION)) return;
    KeepOnWorkArea(w.sdl);
    w.placed = true;
}

}  // namespace

WindowObject* CurrentWindow() { return theWindow.get(); }

bool IsLiveWindow(HWND window) { return window && window == theWindow.get() && !window->destroyed; }

SDL_Window* PlatformSdlWindow(HWND window) { return IsLiveWindow(window) ? window->sdl : nullptr; }

void PlatformWindowShown(HWND window) {
    if (!IsLiveWindow(window)) return;
    AskSizeLimits(*window);
    PlaceOnce(*window);
}

bool PlatformWindowBeyondItsLimits(HWND window) {
    if (!IsLiveWindow(window) || window->largest.x <= 0) return false;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window->sdl, &width, &height);
    return width > window->largest.x || height > window->largest.y;
}

bool PlatformWindowIsFullscreen(HWND window) {
    return IsLiveWindow(window) && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void PlatformShowsPicture(HWND window, int width, int height) {
    if (!IsLiveWindow(window)) return;
    window->pictureWidth = width;
    window->pictureHeight = height;
}

POINT PictureFromWindow(const WindowObject& window, int x, int y) {
    if (window.pictureWidth <= 0 || window.pictureHeight <= 0) return {x, y};
    int width = 0, height = 0;
    SDL_GetWindowSize(window.sdl, &width, &height);
    const letterbox::Rect area = letterbox::Fit(window.pictureWidth, window.pictureHeight, width, height);
    const letterbox::Point p = letterbox::ToPicture(area, window.pictureWidth, window.pictureHeight, x, y);
    return {p.x, p.y};
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE, LPVOID) {
    if (!className || std::strcmp(className, "STATIC") != 0 || IsLiveWindow(theWindow.get()) ||
        !PlatformVideoAvailable())
        return nullptr;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!(style & WS_VISIBLE)) flags |= SDL_WINDOW_HIDDEN;
    if (style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* sdl = SDL_CreateWindow(windowName ? windowName : "", x, y, width, height, flags);
    if (!sdl) {
        NoteStartupFailure(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // One window at a time: a window destroyed earlier (its device long released) goes for good now.
    if (theWindow) SDL_DestroyWindow(theWindow->sdl);
    // A new run: the queue forgets what was left, and frames count from 0 again.
    ResetMessageQueue();
    ResetBetweenFrames();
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
        AskSizeLimits(*window);
        break;
    case GWL_STYLE:
        previous = window->style;
        window->style = static_cast<DWORD>(value);
        ShowStyleFrame(*window);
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
    placement->showCmd = (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_MAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement) {
    if (!IsLiveWindow(window) || !placement) return FALSE;
    const RECT& r = placement->rcNormalPosition;
    LeaveFullscreen(*window);
    if (placement->showCmd == SW_SHOWMAXIMIZED) {
        SDL_MaximizeWindow(window->sdl);
        return TRUE;
    }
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
    LeaveFullscreen(*window);
    const bool maximized = SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_MAXIMIZED;
    if (!(flags & SWP_NOMOVE) && !maximized) SDL_SetWindowPosition(window->sdl, x, y);
    PlaceOnce(*window);
    return TRUE;
}
