#include "platform/present/exposure.h"

#include <SDL.h>

namespace d3d8 {

// Seen as SDL queues the event, so a frame drawn before the game reads its messages still knows.
Exposure::Exposure(SDL_Window* window) : windowId(SDL_GetWindowID(window)) { SDL_AddEventWatch(Watch, this); }

Exposure::~Exposure() { SDL_DelEventWatch(Watch, this); }

int Exposure::Watch(void* self, SDL_Event* event) {
    auto* exposure = static_cast<Exposure*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == exposure->windowId &&
        event->window.event == SDL_WINDOWEVENT_EXPOSED)
        exposure->exposed = true;
    return 1;
}

}  // namespace d3d8
