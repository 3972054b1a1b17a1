// Frame pacing with SDL's event wait, so input still wakes the game at once.
#include "platform/present/frame_pacing.h"

#include <SDL.h>

#include "platform/win32/window_object.h"

namespace pacing {

namespace {

constexpr Uint64 FramesPerSecond = 60;
constexpr Uint64 HiddenWakesPerSecond = 10;

struct Pace {
    Uint64 due = 0;  // performance-counter time of the next frame
    bool waiting = false;
};
Pace pace;

bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

bool Unseen() {
    const WindowObject* window = CurrentWindow();
    return window && !window->destroyed &&
           (SDL_GetWindowFlags(window->sdl) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// The next due time one period after the last, but never in the past: a late frame is not made up.
void Schedule(Uint64 perSecond) {
    const Uint64 now = SDL_GetPerformanceCounter();
    pace.due += SDL_GetPerformanceFrequency() / perSecond;
    if (pace.due < now) pace.due = now;
    pace.waiting = true;
}

}  // namespace

void FrameShown(bool heldByDisplay) {
    if (heldByDisplay)
        pace.waiting = false;
    else
        Schedule(FramesPerSecond);
}

bool WaitForNextFrame() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || Headless()) return false;
    if (Unseen() && !pace.waiting) Schedule(HiddenWakesPerSecond);
    if (!pace.waiting) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < pace.due) {
        // Rounded up: one wake-up a frame, at most a millisecond late, instead of one early and
        // a second for the rest.
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 ms = ((pace.due - now) * 1000 + frequency - 1) / frequency;
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms))) return true;
        if (SDL_GetPerformanceCounter() < pace.due) return true;
    }
    pace.waiting = false;
    return false;
}

}  // namespace pacing
