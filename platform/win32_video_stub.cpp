// Placeholder until the window layer lands: video is always there, no handle has an SDL window.
#include "platform/win32_video.h"

bool PlatformVideoAvailable() { return true; }
SDL_Window* PlatformSdlWindow(HWND) { return nullptr; }
