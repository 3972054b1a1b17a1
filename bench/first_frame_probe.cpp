// Loaded with LD_PRELOAD: at the first frame SDL shows (renderer or window surface), prints the
// milliseconds since TETHERLINK_LAUNCH_NS (CLOCK_REALTIME nanoseconds, set by the launcher) and ends
// the process. How scripts/first-frame.sh times launch to first picture.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Report() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* launch = std::getenv("TETHERLINK_LAUNCH_NS");
    const long long start = launch ? std::atoll(launch) : 0;
    const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec - start;
    std::fprintf(stderr, "first frame %.1f ms\n", static_cast<double>(ns) / 1e6);
    _exit(0);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(void* renderer) {
    static auto next = Next<void (*)(void*)>("SDL_RenderPresent");
    next(renderer);
    Report();
}

int SDL_UpdateWindowSurface(void* window) {
    static auto next = Next<int (*)(void*)>("SDL_UpdateWindowSurface");
    next(window);
    Report();
    return 0;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static auto next = Next<int (*)(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects");
    next(window, rects, count);
    Report();
    return 0;
}
}
