// The D3DX subset: textures from image files with a colour key, and a system font object.
#pragma once

#include "platform/d3d8/d3d8.h"
#include "platform/gdi/wingdi.h"

#define D3DX_DEFAULT ((UINT)-1)
#define D3DX_FILTER_NONE 0x00000001u

struct D3DXIMAGE_INFO;
struct PALETTEENTRY;

// Loads a PNG or BMP file into an A8R8G8B8 texture at the image's own size. Every texel whose
// 32-bit colour equals `colourKey` (when non-zero) becomes transparent black. Failure leaves *texture null.
HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8* device, LPCSTR file, UINT width, UINT height, UINT mipLevels,
                                     DWORD usage, D3DFORMAT format, D3DPOOL pool, DWORD filter, DWORD mipFilter,
                                     D3DCOLOR colourKey, D3DXIMAGE_INFO* sourceInfo, PALETTEENTRY* palette,
                                     IDirect3DTexture8** texture);
// The same with the defaults and no colour key.
HRESULT D3DXCreateTextureFromFileA(IDirect3DDevice8* device, LPCSTR file, IDirect3DTexture8** texture);

#define DT_LEFT 0x00000000u
#define DT_TOP 0x00000000u

// Text drawn over the back buffer with antialiasing, between Begin and End.
struct ID3DXFont : IUnknown {
    virtual HRESULT Begin() = 0;
    // Draws `count` characters (-1: up to the terminator) inside the rectangle; returns the height drawn.
    virtual int DrawTextA(LPCSTR text, int count, RECT* rect, DWORD format, D3DCOLOR colour) = 0;
    // Restores the device states Begin changed.
    virtual HRESULT End() = 0;
};

// Builds a font object from a GDI font description; fails when no font file fits it.
HRESULT D3DXCreateFont(IDirect3DDevice8* device, HFONT font, ID3DXFont** result);
// Whether font objects draw their lines inside a thin black ring, so that they read on any colour.
// Off until asked for; lines already drawn are drawn again the new way.
void D3DXRingFontLines(BOOL ringed);

struct D3DXVECTOR3 {
    float x, y, z;
};
// Writes the unit vector of `v` to `out` (zero stays zero) and returns `out`.
D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v);
