// What the presentation routes hand on to SDL, seen on the way: this test program has its own
// SDL_UpdateWindowSurface, SDL_UpdateWindowSurfaceRects, SDL_UpdateTexture and SDL_RenderPresent,
// which note each call and then make SDL's own.
#pragma once

#include <SDL.h>

#include <vector>

namespace present_test {

struct SdlSends {
    std::vector<SDL_Rect> surfaceRects;  // what the window's surface sent, all of it as one
    int surfaceSends = 0;                // calls that sent some of the surface
    std::vector<SDL_Rect> textureRects;  // parts of textures updated, a whole one as its size
    int presents = 0;
};

// Everything noted since the last call, which starts afresh.
SdlSends TakeSdlSends();

}  // namespace present_test
