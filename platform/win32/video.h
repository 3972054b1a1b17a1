// What the window layer shares with the other platform layers. Never included by game code.
#pragma once

#include "platform/win32/win32.h"

struct SDL_Window;

// Starts SDL's video once. False when there is no display: SDL's offscreen or dummy video driver
// counts as a display only when SDL_VIDEODRIVER asked for it (the headless harness and tests do).
bool PlatformVideoAvailable();
// The SDL window behind a window handle; null for null, unknown or destroyed windows.
SDL_Window* PlatformSdlWindow(HWND window);
// True while the window is larger than its procedure allows: another program or a window manager
// that ignores the limit sized it so. Nothing is drawn into it then.
bool PlatformWindowBeyondItsLimits(HWND window);
// True while the window is in desktop fullscreen.
bool PlatformWindowIsFullscreen(HWND window);
// The window shows a picture of this size, letterboxed; mouse positions are given in its pixels.
void PlatformShowsPicture(HWND window, int width, int height);
