// Once its window is destroyed the game reads no more of SDL's events: under a window manager
// SDL would ask X about a frame that is being taken away, and Xlib ends the process on that error.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/win32/message_queue.h"
#include "platform/win32/win32.h"

namespace {

void PushKeyPress() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_LEFT;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST(DestroyedWindow, ReadsNoMoreEvents) {
    HWND window = CreateWindowExA(0, "STATIC", "events", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    PushKeyPress();
    ASSERT_TRUE(PumpMessageQueue()) << "a live window hears its keys";
    ResetMessageQueue();

    DestroyWindow(window);
    PushKeyPress();
    EXPECT_FALSE(PumpMessageQueue()) << "a destroyed window heard a key";
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1) << "SDL's event was read";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace
