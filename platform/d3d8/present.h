// Shows the back buffer in the game window through an SDL renderer.
#pragma once

#include <cstdint>

#include "platform/win32.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace d3d8 {

class Presenter {
public:
    Presenter() = default;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    // Uploads the pixels and presents them: vsync, aspect kept with black bars, and whole-number
    // scaling in fullscreen when the screen holds at least one back buffer. Windows without an SDL
    // window, and SDL's offscreen driver (nobody can look at it), are skipped at no cost.
    void Show(HWND window, bool windowed, const uint32_t* pixels, int width, int height);
    // Forgets the renderer, for instance when the back buffer changes size.
    void Drop();

private:
    SDL_Window* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
};

// True while the window is minimised, which takes a fullscreen device away.
bool WindowMinimised(HWND window);

}  // namespace d3d8
