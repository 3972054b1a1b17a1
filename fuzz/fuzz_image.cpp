// Feeds arbitrary bytes as an image file through the game's texture loader.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/d3d8/testing.h"
#include "platform/d3dx/d3dx8.h"

namespace {

IDirect3DDevice8* Device() {
    // Created on the first call and kept for the life of the process, so all inputs load through
    // the same device.
    static IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(4, 4);
    return device;
}

const std::string& ScratchFile() {
    // The process id keeps fuzzers running side by side from overwriting each other's input;
    // within one process each input replaces the last.
    static const std::string path = "/tmp/tetherlink-fuzz-image-" + std::to_string(getpid());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(ScratchFile().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    // Starts null so the check after the load can tell whether the loader set it.
    IDirect3DTexture8* texture = nullptr;
    const HRESULT hr = D3DXCreateTextureFromFileExA(Device(), ScratchFile().c_str(), D3DX_DEFAULT, D3DX_DEFAULT, 1, 0,
                                                    D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE,
                                                    0xFFFF00FF, nullptr, nullptr, &texture);
    // Success and a texture must come together: a failure that leaves a texture, or a success
    // without one, traps.
    if (SUCCEEDED(hr) != (texture != nullptr)) __builtin_trap();
    if (texture) {
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        D3DLOCKED_RECT locked;
        texture->LockRect(0, &locked, nullptr, 0);
        // Touch the last texel: the whole image must be inside the texture.
        volatile uint32_t last = static_cast<const uint32_t*>(locked.pBits)[desc.Width * desc.Height - 1];
        (void)last;
        texture->UnlockRect(0);
        // The device outlives this call, so a texture kept here would add up over the inputs.
        texture->Release();
    }
    return 0;
}
