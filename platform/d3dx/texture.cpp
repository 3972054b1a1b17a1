// Texture files: PNG and BMP decoded by SDL2_image into A8R8G8B8 textures, with the colour key.
#include "platform/d3d8/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/d3dx/d3dx8.h"
#include "platform/host/files.h"

namespace {

uint32_t BigEndian32(const uint8_t* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}
uint32_t LittleEndian32(const uint8_t* b) {
    return uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
}

// The size a PNG or BMP header announces, read before decoding so that a corrupt header cannot
// make the decoder allocate gigabytes. False when the header is too short.
bool AnnouncedSize(SDL_RWops* rw, bool png, int64_t* width, int64_t* height) {
    uint8_t header[26] = {};
    const bool read = SDL_RWread(rw, header, sizeof header, 1) == 1;
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (!read) return false;
    if (png) {  // signature, chunk length, "IHDR", then width and height big-endian
        *width = BigEndian32(header + 16);
        *height = BigEndian32(header + 20);
    } else if (LittleEndian32(header + 14) == 12) {  // the old core header: 16-bit sizes
        *width = header[18] | header[19] << 8;
        *height = header[20] | header[21] << 8;
    } else {  // a negative height means rows top-down
        *width = static_cast<int32_t>(LittleEndian32(header + 18));
        *height = std::abs(static_cast<int64_t>(static_cast<int32_t>(LittleEndian32(header + 22))));
    }
    return true;
}

// Only PNG and BMP are decoded: the game has no other images, and every other decoder is code a
// bad file could reach for nothing. Converts to 0xAARRGGBB whatever the file held (palette,
// 24-bit, with or without alpha).
SDL_Surface* LoadArgb(LPCSTR file) {
    FILE* opened = OpenDataFile(file, "rb");
    if (!opened) return nullptr;
    SDL_RWops* rw = SDL_RWFromFP(opened, SDL_TRUE);
    if (!rw) {
        std::fclose(opened);
        return nullptr;
    }
    const bool png = IMG_isPNG(rw) != 0;
    const bool bmp = !png && IMG_isBMP(rw) != 0;
    int64_t width = 0, height = 0;
    SDL_Surface* loaded = nullptr;
    if ((png || bmp) && AnnouncedSize(rw, png, &width, &height) && width > 0 && height > 0 &&
        width <= d3d8::MaxTextureSize && height <= d3d8::MaxTextureSize)
        loaded = png ? IMG_LoadPNG_RW(rw) : IMG_LoadBMP_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

HRESULT FillTexture(IDirect3DTexture8* texture, const SDL_Surface* image, D3DCOLOR colourKey) {
    D3DLOCKED_RECT locked;
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return E_FAIL;
    for (int y = 0; y < image->h; ++y) {
        const auto* from =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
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
                                     D3DPOOL pool, DWORD, DWORD, D3DCOLOR colourKey, D3DXIMAGE_INFO*, PALETTEENTRY*,
                                     IDirect3DTexture8** texture) {
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device || !file) return D3DERR_INVALIDCALL;
    SDL_Surface* image = LoadArgb(file);
    if (!image) return D3DERR_INVALIDCALL;
    IDirect3DTexture8* made = nullptr;
    HRESULT hr = device->CreateTexture(static_cast<UINT>(image->w), static_cast<UINT>(image->h), 1, 0, D3DFMT_A8R8G8B8,
                                       pool, &made);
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
