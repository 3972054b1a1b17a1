// Resource 103: the PNG icon embedded in the executable, decoded when a window first needs it.
#include "platform/win32/icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>

#include "platform/win32/win32.h"

extern const unsigned char g_embeddedIcon[];
extern const size_t g_embeddedIconSize;

namespace {
constexpr uintptr_t GameIconResource = 103;
}

struct IconObject {
    SDL_Surface* surface = nullptr;
    bool decoded = false;
};

HICON LoadIconA(HINSTANCE, LPCSTR name) {
    if (reinterpret_cast<uintptr_t>(name) != GameIconResource) return nullptr;
    // Decoding waits for the first WM_SETICON: this runs during static construction, before SDL starts.
    return new IconObject;
}

BOOL DestroyIcon(HICON icon) {
    if (!icon) return FALSE;
    if (icon->surface) SDL_FreeSurface(icon->surface);
    delete icon;
    return TRUE;
}

void SetWindowIcon(SDL_Window* window, HICON icon) {
    if (!window || !icon) return;
    if (!icon->decoded) {
        icon->decoded = true;
        SDL_RWops* source = SDL_RWFromConstMem(g_embeddedIcon, static_cast<int>(g_embeddedIconSize));
        icon->surface = source ? IMG_Load_RW(source, 1) : nullptr;
    }
    if (icon->surface) SDL_SetWindowIcon(window, icon->surface);
}
