// The window-surface route: the back buffer scaled straight into the window's pixels, and only
// what changed sent to the display.
#include <SDL.h>

#include <vector>

#include "platform/present/exposure.h"
#include "platform/present/picture_edge.h"
#include "platform/present/present.h"
#include "platform/present/surface_picture.h"

namespace d3d8 {

namespace {

// 32-bit pixels with red, green and blue where the back buffer has them (alpha is not shown), or
// with red and blue the other way round, as a browser's canvas has them.
enum class Layout { Same, RedBlueSwapped, Other };

Layout LayoutOf(const SDL_Surface& surface) {
    switch (surface.format->format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: return Layout::Same;
    case SDL_PIXELFORMAT_BGR888: return Layout::RedBlueSwapped;
    default: return Layout::Other;
    }
}

class SurfaceRoute final : public PresentRoute {
public:
    explicit SurfaceRoute(SDL_Window* window) : exposure(window) {}

    bool Show(SDL_Window* window, const uint32_t* pixels, int width, int height, const uint8_t* written) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return false;
        const Layout layout = LayoutOf(*surface);
        if (layout == Layout::Other || SDL_LockSurface(surface) != 0) return false;
        const PixelImage image = {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                  surface->pitch / static_cast<int>(sizeof(uint32_t))};
        // A resized window gets a new surface, which comes without our mark.
        const bool fresh = surface->userdata != &mark;
        surface->userdata = &mark;
        const bool swapped = layout == Layout::RedBlueSwapped;
        const std::vector<letterbox::Rect>& changed =
            picture.Draw(image, fresh, pixels, width, height, written, PictureEdgeShown(), swapped);
        SDL_UnlockSurface(surface);
        shown = surface;
        canvasLayout = !swapped;
        if (exposure.Take()) return SDL_UpdateWindowSurface(window) == 0;
        if (changed.empty()) return true;
        rects.clear();
        for (const letterbox::Rect& r : changed) rects.push_back({r.x, r.y, r.width, r.height});
        return SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0;
    }
    bool HeldByDisplay() const override { return false; }
    // The surface of the last Show, while the window still has its size (a new size brings a new
    // surface) and while it is exactly the picture's size, its rows one after the other.
    uint32_t* Canvas(SDL_Window* window, int width, int height) const override {
        if (!shown || !canvasLayout || SDL_MUSTLOCK(shown) || shown->w != width || shown->h != height ||
            shown->pitch != width * static_cast<int>(sizeof(uint32_t)))
            return nullptr;
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSizeInPixels(window, &windowWidth, &windowHeight);
        return windowWidth == width && windowHeight == height ? static_cast<uint32_t*>(shown->pixels) : nullptr;
    }

private:
    char mark = 0;  // its address marks the surfaces this route has painted
    SDL_Surface* shown = nullptr;
    SurfacePicture picture;
    Exposure exposure;
    std::vector<SDL_Rect> rects;
    bool canvasLayout = false;  // the last surface holds the back buffer's layout
};

}  // namespace

std::unique_ptr<PresentRoute> MakeSurfaceRoute(SDL_Window* window) {
    // Our own surface, not SDL's stand-in texture on a (software OpenGL) renderer; an explicit
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || LayoutOf(*surface) == Layout::Other) return nullptr;
    return std::make_unique<SurfaceRoute>(window);
}

}  // namespace d3d8
