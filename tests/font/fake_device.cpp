/*
 * Stands in for a Direct3D 8 device in plain memory, so drawing code can be tested without
 * graphics hardware. Setters store state that the getters hand back, and a draw call copies that
 * state before it rasterises the bound texture into the pixel array. Textures are reference
 * counted as in COM, and the device holds one reference to whichever is bound. Calls outside the
 * supported subset, such as another stage or primitive type, are reported as test failures.
 */
#include "tests/font/fake_device.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Mirrors the caller's vertex layout byte for byte: 16 bytes of position, 4 of colour and 8 of
// texture coordinates, 28 in all. The draw call checks its stride against this size.
struct TexturedVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float u, v;
};

// For A8R8G8B8 the shifts 24, 16, 8 and 0 select alpha, red, green and blue.
uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

}  // namespace

// Multiplies channel by channel, alpha included, and rounds down: 255 leaves the other factor
// unchanged, and 128 with 128 gives 64.
uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= (Channel(texel, shift) * Channel(diffuse, shift) / 255) << shift;
    return out;
}

// Weights by the source's alpha and always returns an opaque pixel. With alpha 128, 200 over 100
// gives (25600 + 12700) / 255 = 150.
uint32_t BlendSrcAlpha(uint32_t source, uint32_t target) {
    const uint32_t alpha = Channel(source, 24);
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        out |= ((Channel(source, shift) * alpha + Channel(target, shift) * (255 - alpha)) / 255) << shift;
    }
    return out;
}

ULONG FakeTexture::Release() {
    // The count is copied first, because the member is gone once the object deletes itself.
    const ULONG left = --references;
    if (left == 0) delete this;
    return left;
}

HRESULT FakeTexture::GetLevelDesc(UINT, D3DSURFACE_DESC* desc) {
    *desc = D3DSURFACE_DESC{D3DFMT_A8R8G8B8,    D3DRTYPE_TEXTURE,    0,     D3DPOOL_MANAGED,
                            width * height * 4, D3DMULTISAMPLE_NONE, width, height};
    return D3D_OK;
}

HRESULT FakeTexture::LockRect(UINT, D3DLOCKED_RECT* locked, const RECT*, DWORD) {
    // Rows are packed without padding, and the caller writes straight into the texels. The
    // rectangle is ignored: the pointer is always to the first texel.
    locked->Pitch = static_cast<int>(width * 4);
    locked->pBits = texels.data();
    return D3D_OK;
}

FakeDevice::FakeDevice(int width, int height, uint32_t background)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), background) {}

FakeDevice::~FakeDevice() {
    if (texture) texture->Release();
}

HRESULT FakeDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    renderStates[state] = value;
    return D3D_OK;
}

HRESULT FakeDevice::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
    *value = renderStates[state];
    return D3D_OK;
}

HRESULT FakeDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    EXPECT_EQ(stage, 0u);
    stageStates[type] = value;
    return D3D_OK;
}

HRESULT FakeDevice::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
    EXPECT_EQ(stage, 0u);
    *value = stageStates[type];
    return D3D_OK;
}

HRESULT FakeDevice::SetTexture(DWORD stage, IDirect3DBaseTexture8* bound) {
    EXPECT_EQ(stage, 0u);
    // The new reference is taken before the old one is dropped. Otherwise binding the texture
    // already bound could destroy it in between.
    if (bound) bound->AddRef();
    if (texture) texture->Release();
    texture = bound;
    return D3D_OK;
}

HRESULT FakeDevice::GetTexture(DWORD, IDirect3DBaseTexture8** bound) {
    // The caller receives its own reference and must release it.
    if (texture) texture->AddRef();
    *bound = texture;
    return D3D_OK;
}

HRESULT FakeDevice::SetVertexShader(DWORD code) {
    fvf = code;
    return D3D_OK;
}

HRESULT FakeDevice::GetVertexShader(DWORD* code) {
    *code = fvf;
    return D3D_OK;
}

// Pixel centres sit on integer coordinates; a pixel is covered when its centre lies in [x0, x1) × [y0, y1).
HRESULT FakeDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride) {
    EXPECT_EQ(type, D3DPT_TRIANGLESTRIP);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(stride, sizeof(TexturedVertex));
    // Copied at the draw, so tests can still see these states after the caller has restored the
    // old ones.
    renderStatesAtDraw = renderStates;
    stageStatesAtDraw = stageStates;
    fvfAtDraw = fvf;
    // Corner 0 must be the top left and corner 3 the bottom right of an upright rectangle; the
    // other two are not read.
    const auto* quad = static_cast<const TexturedVertex*>(vertices);
    const auto* source = static_cast<FakeTexture*>(static_cast<IDirect3DTexture8*>(texture));
    if (!source) return D3D_OK;
    const bool blend = renderStates[D3DRS_ALPHABLENDENABLE] != 0;
    // Rounding up finds the first covered centre: from 2.5 to 5 the pixels are 3 and 4.
    for (int y = static_cast<int>(std::ceil(quad[0].y)); y < quad[3].y; ++y) {
        for (int x = static_cast<int>(std::ceil(quad[0].x)); x < quad[3].x; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const float u = quad[0].u + (x - quad[0].x) / (quad[3].x - quad[0].x) * (quad[3].u - quad[0].u);
            const float v = quad[0].v + (y - quad[0].y) / (quad[3].y - quad[0].y) * (quad[3].v - quad[0].v);
            // A coordinate of 1.0 would land one past the edge, so it is held to the last texel.
            const UINT tx = std::min(source->width - 1, static_cast<UINT>(u * static_cast<float>(source->width)));
            const UINT ty = std::min(source->height - 1, static_cast<UINT>(v * static_cast<float>(source->height)));
            // The first corner's colour tints the whole quad.
            const uint32_t colour = Modulate(source->texels[ty * source->width + tx], quad[0].diffuse);
            uint32_t& target = pixels[static_cast<size_t>(y * width + x)];
            target = blend ? BlendSrcAlpha(colour, target) : colour;
        }
    }
    return D3D_OK;
}

HRESULT FakeDevice::CreateTexture(UINT w, UINT h, UINT, DWORD, D3DFORMAT format, D3DPOOL, IDirect3DTexture8** created) {
    EXPECT_EQ(format, D3DFMT_A8R8G8B8);
    ++texturesCreated;
    // The pointer kept here carries no reference, so it is valid only while the texture lives.
    lastCreated = new FakeTexture(w, h, &texturesLive);
    *created = lastCreated;
    return D3D_OK;
}
