// A tiny recording device for the font tests: states in maps, textures in memory, and a rasterizer for
// the one kind of quad text needs (axis-aligned, point-sampled, modulated, optionally alpha-blended).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/d3d8.h"

// The arithmetic of the fake's pixel pipeline, for tests that predict pixels.
uint32_t Modulate(uint32_t texel, uint32_t diffuse);
uint32_t BlendSrcAlpha(uint32_t source, uint32_t target);

// The count starts at one for whoever created the texture. The private destructor rules out locals
// and a delete from outside, so a texture has to live on the heap and end from within its own
// members.
class FakeTexture final : public IDirect3DTexture8 {
public:
    // `live` must not be null and must outlive the texture, because the destructor writes through
    // it again. The texels start as zero, transparent black: a 4 by 4 texture holds 16 of them.
    FakeTexture(UINT width, UINT height, int* live) : width(width), height(height), texels(width * height), live(live) {
        ++*live;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override;
    HRESULT GetLevelDesc(UINT, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(UINT, D3DLOCKED_RECT* locked, const RECT*, DWORD) override;
    // Succeeds whether or not a lock came before it.
    HRESULT UnlockRect(UINT) override { return D3D_OK; }
    ULONG References() const { return references; }

    UINT width, height;
    std::vector<uint32_t> texels;

private:
    ~FakeTexture() override { --*live; }
    ULONG references = 1;
    int* live;
};

class FakeDevice final : public IDirect3DDevice8 {
public:
    FakeDevice(int width, int height, uint32_t background);
    ~FakeDevice() override;

    ULONG AddRef() override { return ++references; }
    // Only counts and never deletes, so the object's lifetime stays with its owner and the count
    // can still be read after the last release.
    ULONG Release() override { return --references; }
    HRESULT TestCooperativeLevel() override { return D3D_OK; }
    HRESULT Reset(D3DPRESENT_PARAMETERS*) override { return D3D_OK; }
    HRESULT BeginScene() override { return D3D_OK; }
    HRESULT EndScene() override { return D3D_OK; }
    HRESULT Present(const RECT*, const RECT*, HWND, const void*) override { return D3D_OK; }
    // Reports success but leaves `pixels` as they are, so a clear does not erase what was drawn
    // before.
    HRESULT Clear(DWORD, const D3DRECT*, DWORD, D3DCOLOR, float, DWORD) override { return D3D_OK; }
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) override;
    HRESULT SetVertexShader(DWORD fvf) override;
    HRESULT GetVertexShader(DWORD* fvf) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT, DWORD, D3DFORMAT format, D3DPOOL,
                          IDirect3DTexture8** texture) override;

    // Rows lie end to end with no bounds check. On a device 8 wide, Pixel(3, 2) reads index 19,
    // while Pixel(8, 0) reads index 8, the first pixel of row 1.
    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    int width, height;
    std::vector<uint32_t> pixels;
    std::map<DWORD, DWORD> renderStates;
    std::map<DWORD, DWORD> stageStates;  // stage 0 only
    // Null while no texture is bound.
    IDirect3DBaseTexture8* texture = nullptr;
    DWORD fvf = 0;
    ULONG references = 1;
    int texturesCreated = 0;
    int texturesLive = 0;
    FakeTexture* lastCreated = nullptr;
    // Render and stage states as they stood at the last draw.
    std::map<DWORD, DWORD> renderStatesAtDraw;
    // Held apart from `stageStates` because code that restores the states after drawing would wipe
    // the drawing values from the live map.
    std::map<DWORD, DWORD> stageStatesAtDraw;
    DWORD fvfAtDraw = 0;
};
