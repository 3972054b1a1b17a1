// Icons of the window layer. Internal.
#pragma once

#include <SDL.h>

#include "platform/win32/win32.h"

// Sets the SDL window's icon from an icon handle (null leaves it as it is).
void SetWindowIcon(SDL_Window* window, HICON icon);
