// Placeholder until the software device lands: no Direct3D, no D3DX.
#include "platform/d3d8.h"
#include "platform/d3d8_testing.h"
#include "platform/d3dx8.h"

// Answers the Direct3D and D3DX entry points without keeping state or touching a device: creation
// calls return null, texture loads fail, and the hooks that would alter a device do nothing.
IDirect3D8* Direct3DCreate8(UINT) { return nullptr; }
void D3D8_RefuseBackBufferFormat(D3DFORMAT, bool) {}
void D3D8_ForceDeviceLost(IDirect3DDevice8*) {}
void D3D8_FailNextResets(IDirect3DDevice8*, int) {}
IDirect3DDevice8* D3D8_CreateHeadlessDevice(UINT, UINT) { return nullptr; }
// The two size outputs stay unwritten, so check the result for null before reading them.
const uint32_t* D3D8_BackBufferPixels(IDirect3DDevice8*, UINT*, UINT*) { return nullptr; }
bool D3D8_SaveBackBufferPng(IDirect3DDevice8*, const char*) { return false; }
// Needs a valid `texture` pointer, which is nulled before the failure so that no stale pointer
// survives.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8*, LPCSTR, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                     DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*, PALETTEENTRY*,
                                     IDirect3DTexture8** texture) {
    *texture = nullptr;
    return E_FAIL;
}
HRESULT D3DXCreateTextureFromFileA(IDirect3DDevice8*, LPCSTR, IDirect3DTexture8** texture) {
    *texture = nullptr;
    return E_FAIL;
}
// `out` and `v` may be the same vector.
D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v) {
    *out = *v;
    return out;
}
