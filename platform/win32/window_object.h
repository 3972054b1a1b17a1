// The object behind an HWND. Internal to the window layer.
#pragma once

#include <SDL.h>

#include "platform/win32/win32.h"

struct WindowObject {
    SDL_Window* sdl = nullptr;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool destroyed = false;
    bool placed = false;  // kept on the work area once shown with its frame
    // The size of the picture shown in the window, or 0 before the first frame.
    int pictureWidth = 0;
    int pictureHeight = 0;
    // The largest size the procedure allows (WM_GETMINMAXINFO); 0 for none.
    POINT largest = {0, 0};
};

// A position in the window's client area as a position on its picture.
POINT PictureFromWindow(const WindowObject& window, int x, int y);

// The window of the process (the game has one), or null before CreateWindowExA.
WindowObject* CurrentWindow();
// True for a handle that names a window not yet destroyed.
bool IsLiveWindow(HWND window);
// The window has been (re-)mapped: its size limits are set again.
void PlatformWindowShown(HWND window);
