// Texture files: PNG and BMP decoded by SDL2_image into A8R8G8B8 textures, with the colour key.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/d3dx8.h"
#include "platform/files.h"

namespace {

// Converts to 0xAARRGGBB whatever the file held (palette, 24-bit, with or without alpha).
SDL_Surface* LoadArgb(LPCSTR file) {
    SDL_Surface* loaded = IMG_Load(DataFilePath(file).c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

HRESULT FillTexture(IDirect3DTexture8* texture, const SDL_Surface* image, D3DCOLOR colourKey) {
    D3DLOCKED_RECT locked;
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return E_FAIL;
    for (int y = 0; y < image->h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch);
        std::memcpy(to, from, static_cast<size_t>(image->w) * sizeof(uint32_t));
        // The key compares all 32 bits: a keyed colour with another alpha stays as it is.
        if (colourKey != 0) std::replace(to, to + image->w, static_cast<uint32_t>(colourKey), 0u);
    }
    texture->UnlockRect(0);
    return D3D_OK;
}

}  // namespace

// The image keeps its own size and one level: the size, level, usage, format, pool and filter
// arguments are the ones the game always passes and change nothing here; no image information or
// palette is returned.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8* device, LPCSTR file, UINT, UINT, UINT, DWORD, D3DFORMAT,
                                     D3DPOOL pool, DWORD, DWORD, D3DCOLOR colourKey, D3DXIMAGE_INFO*,
                                     PALETTEENTRY*, IDirect3DTexture8** texture) {
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device || !file) return D3DERR_INVALIDCALL;
    SDL_Surface* image = LoadArgb(file);
    if (!image) return D3DERR_INVALIDCALL;
    IDirect3DTexture8* made = nullptr;
    HRESULT hr = device->CreateTexture(static_cast<UINT>(image->w), static_cast<UINT>(image->h), 1, 0,
                                       D3DFMT_A8R8G8B8, pool, &made);
    if (SUCCEEDED(hr)) hr = FillTexture(made, image, colourKey);
    SDL_FreeSurface(image);
    if (FAILED(hr)) {
        if (made) made->Release();
        return hr;
    }
    *texture = made;
    return D3D_OK;
}

HRESULT D3DXCreateTextureFromFileA(IDirect3DDevice8* device, LPCSTR file, IDirect3DTexture8** texture) {
    return D3DXCreateTextureFromFileExA(device, file, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                        D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, texture);
}
