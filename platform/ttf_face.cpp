// SDL_ttf behind the system font. Each face holds one TTF_Init; the library counts them.
#include "platform/ttf_face.h"

#include <SDL2/SDL_ttf.h>

#include <cstring>

namespace {

// GDI heights name the whole cell, SDL_ttf sizes the em, so walk the sizes up until the line grows too tall.
bool FitCellHeight(TTF_Font* font, int cellHeight) {
    // Stays 0 when even size 1 fails or is too tall, which makes the whole fit fail.
    int best = 0;
    for (int size = 1; size <= cellHeight; ++size) {
        if (TTF_SetFontSize(font, size) != 0 || TTF_FontHeight(font) > cellHeight) break;
        best = size;
    }
    // The loop usually stops with the font set one size too far, so the best size is set again:
    // for a cell of 24, if size 20 gives 24 and size 21 gives 25, the font goes back to 20.
    return best > 0 && TTF_SetFontSize(font, best) == 0;
}

bool CopyToTexture(SDL_Surface* surface, IDirect3DTexture8* texture) {
    D3DLOCKED_RECT locked{};
    if (texture->LockRect(0, &locked, nullptr, 0) != D3D_OK) return false;
    const bool mustLock = SDL_MUSTLOCK(surface);
    if (mustLock) SDL_LockSurface(surface);
    // Rows are copied one at a time because surface and texture may each pad their rows
    // differently; four bytes per pixel holds only for the 32-bit surface RenderLine passes in.
    const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + static_cast<ptrdiff_t>(y) * locked.Pitch,
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    rowBytes);
    }
    if (mustLock) SDL_UnlockSurface(surface);
    texture->UnlockRect(0);
    return true;
}

}  // namespace

std::unique_ptr<TtfFace> TtfFace::Open(const char* path, int cellHeight) {
    // A bad height is refused before TTF_Init, so this return has no count to give back.
    if (cellHeight <= 0 || TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path, cellHeight);
    // From here on a failure must undo the TTF_Init above, after closing whatever font was opened.
    if (!font || !FitCellHeight(font, cellHeight)) {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<TtfFace>(new TtfFace(font));
}

TtfFace::~TtfFace() {
    // The font closes first, since the last TTF_Quit shuts the library down.
    TTF_CloseFont(font);
    TTF_Quit();
}

IDirect3DTexture8* TtfFace::RenderLine(IDirect3DDevice8* device, const std::string& line, int* width,
                                       int* height) const {
    if (line.empty()) return nullptr;
    SDL_Surface* rendered = TTF_RenderText_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    // ARGB8888 has the same 32-bit pixel layout as D3DFMT_A8R8G8B8, so the rows can be copied
    // unchanged.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;

    IDirect3DTexture8* texture = nullptr;
    if (device->CreateTexture(static_cast<UINT>(argb->w), static_cast<UINT>(argb->h), 1, 0, D3DFMT_A8R8G8B8,
                              D3DPOOL_MANAGED, &texture) != D3D_OK ||
        !texture) {
        texture = nullptr;
    } else if (!CopyToTexture(argb, texture)) {
        // Gives up the new texture's reference, so that a failed copy returns null and leaves
        // width and height unwritten.
        texture->Release();
        texture = nullptr;
    } else {
        *width = argb->w;
        *height = argb->h;
    }
    SDL_FreeSurface(argb);
    return texture;
}
