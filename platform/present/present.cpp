// Which route shows the frames: chosen once per window, and changed when a route gives up.
#include "platform/present/present.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "platform/host/player_messages.h"
#include "platform/present/frame_pacing.h"
#include "platform/win32/video.h"

namespace d3d8 {

namespace {

bool OffscreenDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0;
}

// Without a render node there is no GPU to draw with, and SDL's renderers would be software
// OpenGL: not worth starting just to find that out.
bool MachineHasGpu() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

std::unique_ptr<PresentRoute> ChooseRoute(SDL_Window* window) {
    const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (requested && *requested) return MakeRendererRoute(window, false);
    if (MachineHasGpu())
        if (auto route = MakeRendererRoute(window, true)) return route;
    if (auto route = MakeSurfaceRoute(window)) return route;
    return MakeRendererRoute(window, false);
}

}  // namespace

Presenter::~Presenter() { Drop(); }

void Presenter::Drop() {
    route.reset();
    target = nullptr;
    failed = false;
}

bool Presenter::Show(HWND window, const uint32_t* pixels, int width, int height, const uint8_t* written) {
    SDL_Window* sdlWindow = window ? PlatformSdlWindow(window) : nullptr;
    if (!sdlWindow || OffscreenDriver()) return false;
    if (SDL_GetWindowFlags(sdlWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return false;
    // A window past its limits would cost memory and time without bound (and SDL's surface size
    // overflows near 32768 pixels a side), so it shows nothing until it is smaller again.
    if (PlatformWindowBeyondItsLimits(window)) {
        TellPlayerOnce("window too large", "the window is larger than the game draws; make it smaller to see the game");
        Drop();
        return false;
    }
    if (sdlWindow != target) {
        Drop();
        route = ChooseRoute(sdlWindow);
        target = sdlWindow;
    }
    // A surface the window can no longer give (a new format, say) hands over to a renderer, one
    // frame later: the back buffer may still lie in the old surface's memory until then.
    if (failed) route = MakeRendererRoute(sdlWindow, false);
    PlatformShowsPicture(window, width, height);
    failed = route && !route->Show(sdlWindow, pixels, width, height, written);
    pacing::FrameShown(route && route->HeldByDisplay());
    return route != nullptr;
}

uint32_t* Presenter::Canvas(HWND window, int width, int height) const {
    SDL_Window* sdlWindow = window ? PlatformSdlWindow(window) : nullptr;
    return route && !failed && sdlWindow == target ? route->Canvas(sdlWindow, width, height) : nullptr;
}

bool WindowUnseen(HWND window) {
    SDL_Window* sdlWindow = window ? PlatformSdlWindow(window) : nullptr;
    return sdlWindow && !OffscreenDriver() &&
           (SDL_GetWindowFlags(sdlWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool WindowMinimised(HWND window) {
    SDL_Window* sdlWindow = window ? PlatformSdlWindow(window) : nullptr;
    return sdlWindow && (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace d3d8
