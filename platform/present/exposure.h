// Whether the display may have lost what a window showed (another window lay over it, say), so
// that a route that sends only what changed sends everything once more.
#pragma once

#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace d3d8 {

class Exposure {
public:
    explicit Exposure(SDL_Window* window);
    ~Exposure();
    Exposure(const Exposure&) = delete;
    Exposure& operator=(const Exposure&) = delete;

    // True once after the window was exposed, and the first time.
    bool Take() {
        const bool was = exposed;
        exposed = false;
        return was;
    }

private:
    static int Watch(void* self, SDL_Event* event);

    uint32_t windowId;
    bool exposed = true;
};

}  // namespace d3d8
