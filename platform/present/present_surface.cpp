// The window-surface route: the back buffer scaled straight into the window's pixels.
#include <SDL.h>

#include "platform/present/changed_rows.h"
#include "platform/present/picture_edge.h"
#include "platform/present/present.h"
#include "platform/present/scale.h"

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

void SwapRedBlue(const PixelImage& image, const letterbox::Rect& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* row = image.pixels + static_cast<size_t>(y) * image.pitch;
        for (int x = area.x; x < area.x + area.width; ++x)
            row[x] = (row[x] & 0xFF00FF00u) | ((row[x] >> 16) & 0xFFu) | ((row[x] & 0xFFu) << 16);
    }
}

class SurfaceRoute final : public PresentRoute {
public:
    bool Show(SDL_Window* window, const uint32_t* pixels, int width, int height, const uint8_t* written) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) return false;
        const Layout layout = LayoutOf(*surface);
        if (layout == Layout::Other || SDL_LockSurface(surface) != 0) return false;
        const PixelImage image = {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                  surface->pitch / static_cast<int>(sizeof(uint32_t))};
        const letterbox::Rect area = letterbox::Fit(width, height, surface->w, surface->h);
        // A resized window gets a new surface, which comes without our mark: its bars are painted
        // once, and all of its picture the first time.
        if (surface->userdata != &mark || area != paintedArea || PictureEdgeShown() != paintedEdge) {
            paintedEdge = PictureEdgeShown();
            FillBars(image, area, paintedEdge);
            surface->userdata = &mark;
            paintedArea = area;
            rows.Forget();
        }
        // One to one the copy costs what a comparison would: only scaled pictures are compared.
        // Swapped pixels are all drawn and swapped again, as the rows kept would be swapped twice.
        const bool oneToOne = area.width == width && area.height == height;
        const bool swapped = layout == Layout::RedBlueSwapped;
        if (oneToOne || swapped) rows.Forget();
        compared = !oneToOne && !swapped;
        if (pixels != image.pixels)
            ScaleInto(pixels, width, height, image, area,
                      compared ? rows.Compare(pixels, width, height, written) : nullptr);
        if (swapped) SwapRedBlue(image, area);
        canvasLayout = !swapped;
        SDL_UnlockSurface(surface);
        shown = surface;
        return SDL_UpdateWindowSurface(window) == 0;
    }
    bool HeldByDisplay() const override { return false; }
    bool ComparesFrames() const override { return compared; }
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
    letterbox::Rect paintedArea = {};
    bool paintedEdge = false;
    ChangedRows rows;  // the picture last scaled into the surface
    bool compared = false;
    bool canvasLayout = false;  // the last surface holds the back buffer's layout
};

}  // namespace

std::unique_ptr<PresentRoute> MakeSurfaceRoute(SDL_Window* window) {
    // Our own surface, not SDL's stand-in texture on a (software OpenGL) renderer; an explicit
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || LayoutOf(*surface) == Layout::Other) return nullptr;
    return std::make_unique<SurfaceRoute>();
}

}  // namespace d3d8
