// The vertex layouts the drawing operations hand to DrawPrimitiveUP.
#pragma once

#include "platform/d3d8/d3d8.h"

// Screen space, textured: x, y, z, rhw, diffuse, u, v.
struct TexturedVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float u, v;
};
constexpr DWORD TexturedVertexFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Screen space, colour only.
struct ColoredVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
};
constexpr DWORD ColoredVertexFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

// World space with a normal, for the lit quad.
struct LitVertex {
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR diffuse;
    float u, v;
};
constexpr DWORD LitVertexFvf = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1;

static_assert(sizeof(TexturedVertex) == 28 && TexturedVertexFvf == 0x144);
static_assert(sizeof(ColoredVertex) == 20 && ColoredVertexFvf == 0x44);
static_assert(sizeof(LitVertex) == 36 && LitVertexFvf == 0x152);
