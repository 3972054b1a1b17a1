// Hooks for tests and the headless harness: forced loss, refused formats, pixels and screenshots.
#include "platform/d3d8/testing.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/d3d8/device.h"

namespace {

// Null for a null device or one of another class, so each hook that takes a device tests the
// result first.
d3d8::Device* SoftwareDevice(IDirect3DDevice8* device) { return dynamic_cast<d3d8::Device*>(device); }

}  // namespace

void D3D8_RefuseBackBufferFormat(D3DFORMAT format, bool refuse) { d3d8::RefuseBackBufferFormat(format, refuse); }

void D3D8_AcceptEveryBackBufferFormat() { d3d8::AcceptEveryBackBufferFormat(); }

void D3D8_ForceDeviceLost(IDirect3DDevice8* device) {
    if (d3d8::Device* d = SoftwareDevice(device)) d->ForceLost();
}

void D3D8_FailNextResets(IDirect3DDevice8* device, int count) {
    if (d3d8::Device* d = SoftwareDevice(device)) d->FailNextResets(count);
}

IDirect3DDevice8* D3D8_CreateHeadlessDevice(UINT width, UINT height) {
    // The braces zero what is not set below, the window handle included.
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = width;
    params.BackBufferHeight = height;
    params.BackBufferFormat = D3DFMT_X8R8G8B8;
    params.BackBufferCount = 1;
    params.SwapEffect = D3DSWAPEFFECT_FLIP;
    params.Windowed = TRUE;
    params.EnableAutoDepthStencil = TRUE;
    params.AutoDepthStencilFormat = D3DFMT_D16;
    // Stays null, and is returned so, when Create fails without setting it.
    d3d8::Device* device = nullptr;
    d3d8::Device::Create(params, &device);
    return device;
}

const uint32_t* D3D8_BackBufferPixels(IDirect3DDevice8* device, UINT* width, UINT* height) {
    const d3d8::Device* d = SoftwareDevice(device);
    if (!d) return nullptr;
    // Either size may be null; for a device of another class neither is written.
    if (width) *width = static_cast<UINT>(d->Width());
    if (height) *height = static_cast<UINT>(d->Height());
    return d->Pixels();
}

// The back buffer's alpha is whatever the last draw left; screenshots are opaque.
bool D3D8_WriteBackBufferPng(IDirect3DDevice8* device, FILE* file) {
    const d3d8::Device* d = SoftwareDevice(device);
    if (!d || !file) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, d->Width(), d->Height(), 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) return false;
    for (int y = 0; y < d->Height(); ++y) {
        // The surface's pitch is in bytes and may exceed width * 4, so rows are found by byte; the
        // back buffer's rows follow one another without gaps.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        // Both sides have red, green and blue in the same bits, so only the top byte goes:
        // 0x80123456 becomes 0x00123456.
        for (int x = 0; x < d->Width(); ++x) row[x] = d->Pixels()[y * d->Width() + x] & 0x00FFFFFFu;
    }
    // SDL_FALSE leaves the FILE open when the stream closes, which the final 1 of the save makes
    // happen even on failure; the flush below and the caller still need it.
    SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
    const bool encoded = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    SDL_FreeSurface(surface);
    // The encoder does not look at every write's result; the stream remembers a failed one.
    return encoded && std::fflush(file) == 0 && !std::ferror(file);
}

bool D3D8_SaveBackBufferPng(IDirect3DDevice8* device, const char* path) {
    // Tested before opening, since "wb" would empty an existing file.
    if (!SoftwareDevice(device) || !path) return false;
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool written = D3D8_WriteBackBufferPng(device, file);
    // fclose stands first so that it runs after a failed write too; its own failure also counts.
    return std::fclose(file) == 0 && written;
}
