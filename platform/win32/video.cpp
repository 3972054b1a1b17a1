// Starting SDL's video once for the window layer, under the game's desktop name.
#include "platform/win32/video.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/host/player_messages.h"

namespace {

bool DriverRequested() {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested && *requested;
}

// Drivers that open no window anyone can see (evdev only reads the console's input devices).
bool Windowless(const char* driver) {
    for (const char* windowless : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, windowless) == 0) return true;
    return false;
}

// Without a driver asked for, SDL falls back to a window-less one when there is no display, and
// the game would run invisibly for ever: those are left out of its choice, so no display is an
// error. Starting them would also start what they bring (EGL, its threads) only to stop again.
void LeaveOutWindowlessDrivers() {
    if (DriverRequested()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (Windowless(driver)) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    // Over an empty SDL_VIDEODRIVER too, which SDL would read as "any".
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

// Docks, task bars and software centres match the window to the desktop entry by the app id: it
// is the X11 window class and the Wayland app id. SDL 2.26 reads both from the environment, not
// from its hints, when video starts; a value the user set stays. They are written before main,
// while no thread runs: the sound device starts before video, and every SDL thread reads the
// environment as it starts, which a setenv beside it can pull away from under it.
[[maybe_unused]] const bool applicationNamed = [] {
    setenv("SDL_VIDEO_X11_WMCLASS", TETHERLINK_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", TETHERLINK_APP_ID, 0);
    return true;
}();

// Why no display was found: one named in the environment that did not open, or none named.
std::string NoDisplayReason() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* display = SDL_getenv(variable); display && *display)
            return std::string("cannot open the display ") + variable + "=" + display +
                   " (is its server running, and may this user connect to it?)";
    return "no display found (set DISPLAY or WAYLAND_DISPLAY, or choose a driver with SDL_VIDEODRIVER)";
}

const char* const HeadlessHint = "; tetherlink-replay plays the game headless, without a display";

bool StartVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, "TETHERLINK");
    LeaveOutWindowlessDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string reason = DriverRequested() ? SDL_GetError() : NoDisplayReason();
        NoteStartupFailure("cannot start video: " + reason + HeadlessHint);
        return false;
    }
    // Controllers are a convenience: the game plays without them.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    return true;
}

}  // namespace

bool PlatformVideoAvailable() {
    static const bool available = StartVideo();
    return available;
}
