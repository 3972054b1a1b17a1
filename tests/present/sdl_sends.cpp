/*
 * Stands in front of four SDL functions: a call from the program lands here, is added to one
 * shared record, and goes on to SDL's own function with its arguments unchanged. TakeSdlSends
 * hands that record over and empties it, so a test calls it before and after the step it measures.
 * The record has no lock.
 */
#include "tests/present/sdl_sends.h"

#include <dlfcn.h>

namespace {

present_test::SdlSends noted;

// SDL's own function of that name, past this program's.
template <typename Function>
Function Sdls(const char* name) {
    // RTLD_NEXT searches only the objects after this one; an ordinary lookup could find the
    // function here again and recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

present_test::SdlSends present_test::TakeSdlSends() {
    SdlSends taken;
    std::swap(taken, noted);
    return taken;
}

extern "C" {

DECLSPEC int SDLCALL SDL_UpdateWindowSurface(SDL_Window* window) {
    if (const SDL_Surface* surface = SDL_GetWindowSurface(window))
        noted.surfaceRects.push_back({0, 0, surface->w, surface->h});
    ++noted.surfaceSends;
    static const auto sdls = Sdls<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    return sdls(window);
}

DECLSPEC int SDLCALL SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    // Noted before the call, whether or not SDL then succeeds.
    noted.surfaceRects.insert(noted.surfaceRects.end(), rects, rects + count);
    ++noted.surfaceSends;
    static const auto sdls = Sdls<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    return sdls(window, rects, count);
}

DECLSPEC int SDLCALL SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    SDL_Rect whole = {0, 0, 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
    // A null rectangle means the whole texture to SDL, so the queried size is noted instead.
    noted.textureRects.push_back(rect ? *rect : whole);
    static const auto sdls = Sdls<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
    return sdls(texture, rect, pixels, pitch);
}

DECLSPEC void SDLCALL SDL_RenderPresent(SDL_Renderer* renderer) {
    ++noted.presents;
    static const auto sdls = Sdls<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    sdls(renderer);
}

}  // extern "C"
