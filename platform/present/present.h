// Shows the back buffer in the game window, by the cheapest route the machine offers: a streaming
// texture on an accelerated renderer where there is a GPU, the window's own surface (shared memory
// on X11) with our own scaling where the only renderer would be software. Either way the picture
// fills the largest area of its shape in the window, centred, with black bars.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win32/win32.h"

struct SDL_Window;

namespace d3d8 {

// One way of getting the pixels onto a window.
class PresentRoute {
public:
    virtual ~PresentRoute() = default;
    // False when the route cannot serve this window (any more). `written` (tiles as ClearedArea
    // has them, null for all) says where the pixels may differ from those of the last Show.
    virtual bool Show(SDL_Window* window, const uint32_t* pixels, int width, int height, const uint8_t* written) = 0;
    // True when Show waits for the display (vsync), which then paces the frames.
    virtual bool HeldByDisplay() const = 0;
    // Memory of the window's that holds a width x height picture one to one and stays valid until
    // the window's size changes; null when there is none.
    virtual uint32_t* Canvas(SDL_Window* window, int width, int height) const = 0;
};

// The window's surface; null when SDL cannot give the window one in a format we fill.
std::unique_ptr<PresentRoute> MakeSurfaceRoute(SDL_Window* window);
// A renderer as SDL picks it (honouring SDL_RENDER_DRIVER). With `gpuOnly`, null when that renderer
// would draw in software.
std::unique_ptr<PresentRoute> MakeRendererRoute(SDL_Window* window, bool gpuOnly);

class Presenter {
public:
    Presenter() = default;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    // Presents the pixels; `written` as for PresentRoute::Show, since the last time this returned
    // true. Windows without an SDL window, minimised or hidden windows, and SDL's offscreen driver
    // (nobody can look at it) are skipped at no cost, and return false.
    bool Show(HWND window, const uint32_t* pixels, int width, int height, const uint8_t* written);
    // Forgets the route, for instance when the back buffer changes size.
    void Drop();
    // Where a back buffer may be drawn so that Show copies nothing (see PresentRoute::Canvas).
    uint32_t* Canvas(HWND window, int width, int height) const;
    // True when telling the route that a frame repeats the last one saves work: every route then
    // neither compares, uploads nor sends anything.
    bool ComparesFrames() const { return route && !failed; }

private:
    SDL_Window* target = nullptr;
    std::unique_ptr<PresentRoute> route;
    bool failed = false;  // the route gave up and is replaced at the next Show
};

// True while the window is minimised, which takes a fullscreen device away.
bool WindowMinimised(HWND window);
// True while nobody can see the window (minimised or hidden) on a real display; scenes are then
// refused, so a frame pass draws nothing.
bool WindowUnseen(HWND window);

}  // namespace d3d8
