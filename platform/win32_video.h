// What the window layer tells the graphics device about the display.
#pragma once

#include "platform/win32.h"

struct SDL_Window;

// True when a video driver could be initialised (a real display or SDL's offscreen driver).
bool PlatformVideoAvailable();
// The SDL window behind a window handle, or null for a handle without one.
struct SDL_Window* PlatformSdlWindow(HWND window);
