// The renderer route: a streaming texture, updated where the picture was written and scaled by
// the renderer; a picture that repeats the last one is not presented at all.
#include <SDL.h>

#include <cstring>

#include "platform/present/exposure.h"
#include "platform/present/letterbox.h"
#include "platform/present/picture_edge.h"
#include "platform/present/present.h"
#include "platform/present/rect_list.h"

namespace d3d8 {

namespace {

// OpenGL renderers name their rasterizer; these draw on the CPU.
bool SoftwareOpenGl() {
    constexpr unsigned RendererName = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString answers for the context that is current, so this is asked right after the
    // renderer was created.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(RendererName)) : nullptr;
    // A missing name counts as hardware, while DrawsInSoftware takes a renderer without info for
    // software.
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
        if (std::strstr(name, software)) return true;
    return false;
}

bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (std::strcmp(info.name, "software") == 0) return true;
    // Six characters match "opengl" and "opengles2" alike; a renderer of another name passes as
    // hardware unless it is "software".
    return std::strncmp(info.name, "opengl", 6) == 0 && SoftwareOpenGl();
}

// Owns the renderer and one texture that keeps the last picture, so an exposed or resized window
// is redrawn from it without uploading unwritten tiles again.
class RendererRoute final : public PresentRoute {
public:
    RendererRoute(SDL_Window* window, SDL_Renderer* r) : renderer(r), exposure(window) {
        SDL_RendererInfo info{};
        // Vsync was only asked for at creation; the flags tell whether it was granted.
        vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    }
    ~RendererRoute() override {
        // The texture goes first, because destroying the renderer frees its textures too.
        if (texture) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
    }
    RendererRoute(const RendererRoute&) = delete;
    RendererRoute& operator=(const RendererRoute&) = delete;

    bool Show(SDL_Window*, const uint32_t* pixels, int width, int height, const uint8_t* written) override {
        bool whole = false;
        if (!texture || textureWidth != width || textureHeight != height) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
            // The member is null by now, so the destructor cannot destroy the old texture twice;
            // Presenter replaces the route at its next Show.
            if (!texture) return false;
            textureWidth = width;
            textureHeight = height;
            // A new texture holds nothing usable, so the written flags are ignored and the whole
            // picture is uploaded.
            whole = true;
        }
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        const letterbox::Rect area = letterbox::Fit(width, height, outputWidth, outputHeight);
        const bool edged = PictureEdgeShown();
        // A window of a new size has lost its bars even where the picture's area stays the same.
        const letterbox::Rect output = {0, 0, outputWidth, outputHeight};
        // Take stands first so that short-circuiting cannot leave its flag set, which would cost
        // another present later.
        const bool again = exposure.Take() || output != shownOutput || area != shownArea || edged != shownEdge;
        updates.Clear();
        AddWrittenTiles(whole ? nullptr : written, width, height, updates);
        presented = again || !updates.Rects().empty();
        // Still a success, but HeldByDisplay now says false, so the frame timer does the pacing.
        if (!presented) return true;
        shownOutput = output;
        shownArea = area;
        shownEdge = edged;
        const int pitch = width * static_cast<int>(sizeof(uint32_t));
        for (const letterbox::Rect& r : updates.Rects()) {
            const SDL_Rect part = {r.x, r.y, r.width, r.height};
            // The source starts at the rectangle's first pixel but steps by whole picture rows: at
            // width 640, a part at x 8, y 16 starts at pixel 10248 with a pitch of 2560 bytes.
            SDL_UpdateTexture(texture, &part, pixels + static_cast<size_t>(r.y) * width + r.x, pitch);
        }
        // 640 x 480 shown at 1280 x 960 stays sharp; at 1000 x 750 it is blended.
        SDL_SetTextureScaleMode(
            texture, letterbox::WholeMultiple(area, width, height) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // The target's old contents are not dependable after a present, so everything is redrawn,
        // and this also paints the bars.
        SDL_RenderClear(renderer);
        if (edged) DrawEdge(area, outputWidth, outputHeight);
        const SDL_Rect destination = {area.x, area.y, area.width, area.height};
        SDL_RenderCopy(renderer, texture, nullptr, &destination);
        SDL_RenderPresent(renderer);
        return true;
    }
    // A frame not presented is not held.
    bool HeldByDisplay() const override { return vsync && presented; }
    uint32_t* Canvas(SDL_Window*, int, int) const override { return nullptr; }

private:
    void DrawEdge(const letterbox::Rect& area, int outputWidth, int outputHeight) {
        SDL_Rect sides[4];
        int count = 0;
        // Sides without room are dropped: 640 x 480 in an 800 x 480 output leaves only the strips
        // at x 78 and x 720, each 2 wide.
        for (const letterbox::Rect& side : letterbox::EdgeFrame(area, outputWidth, outputHeight, PictureEdgeWidth))
            if (side.width > 0 && side.height > 0) sides[count++] = {side.x, side.y, side.width, side.height};
        SDL_SetRenderDrawColor(renderer, (PictureEdgeColour >> 16) & 0xFF, (PictureEdgeColour >> 8) & 0xFF,
                               PictureEdgeColour & 0xFF, 255);
        SDL_RenderFillRects(renderer, sides, count);
    }

    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    bool vsync = false;
    Exposure exposure;
    // An update of a texture costs about what copying a 64 x 64 block does.
    RectList updates{64 * 64};
    letterbox::Rect shownOutput = {};
    letterbox::Rect shownArea = {};
    bool shownEdge = false;
    // Whether the last Show got as far as presenting.
    bool presented = false;
};

}  // namespace

std::unique_ptr<PresentRoute> MakeRendererRoute(SDL_Window* window, bool gpuOnly) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    if (gpuOnly && DrawsInSoftware(renderer)) {
        // Destroyed before returning, since a window takes only one renderer and ChooseRoute goes
        // on to try other routes on it.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::make_unique<RendererRoute>(window, renderer);
}

}  // namespace d3d8
