// Starting SDL's video once for the window layer, under the game's desktop name.
#include "platform/win32/video.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/host/player_messages.h"

namespace {

bool RequestedDriverIs(const char* driver) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested && SDL_strcasecmp(requested, driver) == 0;
}

// Docks, task bars and software centres match the window to the desktop entry by the app id: it
// is the X11 window class and the Wayland app id. SDL 2.26 reads both from the environment, not
// from its hints, when video starts; a value the user set stays.
void NameTheApplication() {
    setenv("SDL_VIDEO_X11_WMCLASS", TETHERLINK_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", TETHERLINK_APP_ID, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "TETHERLINK");
}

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
    NameTheApplication();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        NoteStartupFailure(std::string("cannot start video: ") + SDL_GetError() + HeadlessHint);
        return false;
    }
    // SDL falls back to a window-less driver when there is no display; the game would then run
    // invisibly for ever, so that counts as no display unless it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* headless : {"offscreen", "dummy"}) {
        if (driver && SDL_strcasecmp(driver, headless) == 0 && !RequestedDriverIs(headless)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            NoteStartupFailure("cannot start video: " + NoDisplayReason() + HeadlessHint);
            return false;
        }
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
