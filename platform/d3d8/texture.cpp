// Texture storage, locking and reference counting.
#include "platform/d3d8/texture.h"

#include <atomic>

#include "platform/d3d8/padded_texels.h"

namespace d3d8 {

namespace {

// Versions count up across all textures, whichever thread makes or fills them.
uint64_t NextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

Texture::Texture(UINT w, UINT h)
    : width(static_cast<int>(w)),
      height(static_cast<int>(h)),
      texels(static_cast<size_t>(w) * h, 0),
      version(NextVersion()) {}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level != 0 || !desc) return D3DERR_INVALIDCALL;
    *desc = {};
    desc->Format = D3DFMT_A8R8G8B8;
    desc->Type = D3DRTYPE_TEXTURE;
    desc->Pool = D3DPOOL_MANAGED;
    desc->Size = static_cast<UINT>(texels.size() * sizeof(uint32_t));
    desc->MultiSampleType = D3DMULTISAMPLE_NONE;
    desc->Width = static_cast<UINT>(width);
    desc->Height = static_cast<UINT>(height);
    return D3D_OK;
}

// The lock flags (read-only, discard) change nothing for memory the caller writes directly.
HRESULT Texture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD) {
    if (level != 0 || !locked) return D3DERR_INVALIDCALL;
    int left = 0;
    int top = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
            rect->right > width || rect->bottom > height)
            return D3DERR_INVALIDCALL;
        left = rect->left;
        top = rect->top;
    }
    version = NextVersion();
    locked->Pitch = width * static_cast<int>(sizeof(uint32_t));
    locked->pBits = texels.data() + static_cast<size_t>(top) * width + left;
    return D3D_OK;
}

HRESULT Texture::UnlockRect(UINT level) {
    if (level != 0) return D3DERR_INVALIDCALL;
    version = NextVersion();  // the caller wrote until now
    return D3D_OK;
}

const uint32_t* Texture::Padded() {
    if (paddedVersion != version) {
        padded = PadTexels(texels.data(), width, height);
        paddedVersion = version;
    }
    return PaddedOrigin(padded, width);
}

}  // namespace d3d8
