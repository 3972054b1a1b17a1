// The SDL side of Present: a streaming texture on a renderer of the game window.
#include "platform/d3d8/present.h"

#include <SDL.h>

#include <cstring>

#include "platform/win32_video.h"

namespace d3d8 {

namespace {

// Keeps one SDL renderer and one streaming texture alive between frames. Another SDL window
// replaces both, while another picture size replaces just the texture.
bool OffscreenDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0;
}

}  // namespace

Presenter::~Presenter() { Drop(); }

// The texture goes first, because destroying a renderer also frees its textures. Clearing target
// makes the next Show build anew.
void Presenter::Drop() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    target = nullptr;
    textureWidth = textureHeight = 0;
}

void Presenter::Show(HWND window, bool windowed, const uint32_t* pixels, int width, int height) {
    SDL_Window* sdlWindow = window ? PlatformSdlWindow(window) : nullptr;
    if (!sdlWindow || OffscreenDriver()) return;
    if (sdlWindow != target) {
        Drop();
        renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) return;
        // Set only once a renderer exists, so a failed creation is tried again on the next call.
        target = sdlWindow;
    }
    if (!texture || textureWidth != width || textureHeight != height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture) return;
        textureWidth = width;
        textureHeight = height;
    }
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    SDL_RenderSetLogicalSize(renderer, width, height);
    // For example, 640x480 on a 1920x1080 screen is doubled to 1280x960; an output smaller than
    // the picture needs a fractional scale.
    SDL_RenderSetIntegerScale(renderer,
                              !windowed && outputWidth >= width && outputHeight >= height ? SDL_TRUE : SDL_FALSE);
    // The pitch is in bytes and assumes rows without padding: 640 pixels give 2560.
    SDL_UpdateTexture(texture, nullptr, pixels, width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// A null handle or one without an SDL window counts as not minimised.
bool WindowMinimised(HWND window) {
    SDL_Window* sdlWindow = window ? PlatformSdlWindow(window) : nullptr;
    return sdlWindow && (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace d3d8
