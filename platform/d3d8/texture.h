// A texture of the software device: one A8R8G8B8 level in system memory.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d8/d3d8.h"
#include "platform/win32/ref_counted.h"

namespace d3d8 {

class Texture final : public RefCounted<IDirect3DTexture8> {
public:
    Texture(UINT width, UINT height);

    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;

    int Width() const { return width; }
    int Height() const { return height; }
    const uint32_t* Texels() const { return texels.data(); }
    // Changes whenever the texels may have (a lock), and differs from every other texture's.
    uint64_t Version() const { return version; }
    // Texel (0, 0) of the texels with their wrapped border (see PadTexels), made again for a new version.
    const uint32_t* Padded();

private:
    ~Texture() override = default;

    int width;
    int height;
    std::vector<uint32_t> texels;
    uint64_t version;
    std::vector<uint32_t> padded;
    uint64_t paddedVersion = 0;  // versions start at 1
};

// The largest edge a texture may have; keeps a corrupt image header from asking for gigabytes.
constexpr UINT MaxTextureSize = 4096;

}  // namespace d3d8
