// SDL_ttf behind the system font. Each face holds one TTF_Init; the library counts them.
#include "platform/text/ttf_face.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// GDI heights name the whole cell, SDL_ttf sizes the em, so walk the sizes up until the line grows too tall.
bool FitCellHeight(TTF_Font* font, int cellHeight) {
    int best = 0;
    for (int size = 1; size <= cellHeight; ++size) {
        if (TTF_SetFontSize(font, size) != 0 || TTF_FontHeight(font) > cellHeight) break;
        best = size;
    }
    return best > 0 && TTF_SetFontSize(font, best) == 0;
}

// Coverage of an ARGB8888 surface, row by row.
std::vector<uint8_t> Coverage(SDL_Surface* surface) {
    std::vector<uint8_t> alpha(static_cast<size_t>(surface->w) * surface->h);
    const bool mustLock = SDL_MUSTLOCK(surface);
    if (mustLock) SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) alpha[static_cast<size_t>(y) * surface->w + x] = row[x] >> 24;
    }
    if (mustLock) SDL_UnlockSurface(surface);
    return alpha;
}

// White ink, over a black ring one pixel wide (the ink's coverage spread to its eight neighbours)
// when `ringed`, so that a line reads on any colour; the colour the line is drawn in tints the ink only.
std::vector<uint32_t> Texels(const std::vector<uint8_t>& ink, int width, int height, bool ringed) {
    std::vector<uint32_t> texels(ink.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int ring = 0;
            for (int j = std::max(0, y - 1); ringed && j <= std::min(height - 1, y + 1); ++j)
                for (int i = std::max(0, x - 1); i <= std::min(width - 1, x + 1); ++i)
                    ring = std::max<int>(ring, ink[static_cast<size_t>(j) * width + i]);
            const int a = ink[static_cast<size_t>(y) * width + x];
            // Ink over ring: alpha a + r (1 - a), grey a / alpha.
            const int alpha = a + ring * (255 - a) / 255;
            const int grey = alpha > 0 ? a * 255 / alpha : 0;
            texels[static_cast<size_t>(y) * width + x] =
                static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(grey) * 0x010101u;
        }
    }
    return texels;
}

bool CopyToTexture(const std::vector<uint32_t>& texels, int width, int height, IDirect3DTexture8* texture) {
    D3DLOCKED_RECT locked{};
    if (texture->LockRect(0, &locked, nullptr, 0) != D3D_OK) return false;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + static_cast<ptrdiff_t>(y) * locked.Pitch,
                    texels.data() + static_cast<size_t>(y) * width, rowBytes);
    }
    texture->UnlockRect(0);
    return true;
}

}  // namespace

std::unique_ptr<TtfFace> TtfFace::Open(const char* path, int cellHeight) {
    if (cellHeight <= 0 || TTF_Init() != 0) return nullptr;
    TTF_Font* font = TTF_OpenFont(path, cellHeight);
    if (!font || !FitCellHeight(font, cellHeight)) {
        if (font) TTF_CloseFont(font);
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<TtfFace>(new TtfFace(font));
}

TtfFace::~TtfFace() {
    TTF_CloseFont(font);
    TTF_Quit();
}

IDirect3DTexture8* TtfFace::RenderLine(IDirect3DDevice8* device, const std::string& line, bool ringed, int* width,
                                       int* height) const {
    if (line.empty()) return nullptr;
    SDL_Surface* rendered = TTF_RenderText_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;

    IDirect3DTexture8* texture = nullptr;
    if (device->CreateTexture(static_cast<UINT>(argb->w), static_cast<UINT>(argb->h), 1, 0, D3DFMT_A8R8G8B8,
                              D3DPOOL_MANAGED, &texture) != D3D_OK ||
        !texture) {
        texture = nullptr;
    } else if (!CopyToTexture(Texels(Coverage(argb), argb->w, argb->h, ringed), argb->w, argb->h, texture)) {
        texture->Release();
        texture = nullptr;
    } else {
        *width = argb->w;
        *height = argb->h;
    }
    SDL_FreeSurface(argb);
    return texture;
}
