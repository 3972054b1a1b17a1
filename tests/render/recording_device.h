// A device that only writes down each draw: its primitive, vertex format, bound texture and vertices.
#pragma once

#include <cstring>
#include <vector>

#include "platform/d3d8/d3d8.h"
#include "render/vertices.h"

// Stands in for a Direct3D device so that tests can inspect geometry without drawing any.
// SetTexture and SetVertexShader store the current binding, and DrawPrimitiveUP combines it with a
// copy of the vertices into one RecordedDraw. The vertex format decides which of the three vectors
// is filled, and the other two stay empty. State setters are accepted and forgotten, and their
// getters report 0.
struct RecordedDraw {
    D3DPRIMITIVETYPE type;
    UINT count;
    DWORD fvf;
    IDirect3DBaseTexture8* texture;
    std::vector<TexturedVertex> textured;  // for FVF 0x144
    std::vector<ColoredVertex> coloured;   // for FVF 0x44
    std::vector<LitVertex> lit;            // for FVF 0x152
};

class RecordingDevice final : public IDirect3DDevice8 {
public:
    // Reference counts are fixed and the device does not delete itself, so its lifetime is its
    // owner's business.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT TestCooperativeLevel() override { return D3D_OK; }
    HRESULT Reset(D3DPRESENT_PARAMETERS*) override { return D3D_OK; }
    HRESULT BeginScene() override { return D3D_OK; }
    HRESULT EndScene() override { return D3D_OK; }
    HRESULT Present(const RECT*, const RECT*, HWND, const void*) override { return D3D_OK; }
    HRESULT Clear(DWORD, const D3DRECT*, DWORD, D3DCOLOR, float, DWORD) override { return D3D_OK; }
    HRESULT SetRenderState(D3DRENDERSTATETYPE, DWORD) override { return D3D_OK; }
    HRESULT GetRenderState(D3DRENDERSTATETYPE, DWORD* value) override {
        *value = 0;
        return D3D_OK;
    }
    HRESULT SetTextureStageState(DWORD, D3DTEXTURESTAGESTATETYPE, DWORD) override { return D3D_OK; }
    HRESULT GetTextureStageState(DWORD, D3DTEXTURESTAGESTATETYPE, DWORD* value) override {
        *value = 0;
        return D3D_OK;
    }
    // The stage is ignored: one texture is remembered, and no reference is taken on it.
    HRESULT SetTexture(DWORD, IDirect3DBaseTexture8* t) override {
        texture = t;
        return D3D_OK;
    }
    HRESULT GetTexture(DWORD, IDirect3DBaseTexture8** t) override {
        *t = texture;
        return D3D_OK;
    }
    HRESULT SetVertexShader(DWORD code) override {
        fvf = code;
        return D3D_OK;
    }
    HRESULT GetVertexShader(DWORD* code) override {
        *code = fvf;
        return D3D_OK;
    }
    // Copies the vertices at once, because the caller's array need last no longer than this call.
    // A format other than the three known ones still records the draw, but without vertices.
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* vertices, UINT stride) override {
        RecordedDraw d{type, count, fvf, texture, {}, {}, {}};
        // count is in primitives. A line list has two vertices per line; other types are counted
        // as strips or fans, so 2 triangles give 4 vertices.
        const UINT n = type == D3DPT_LINELIST ? 2 * count : count + 2;
        for (UINT i = 0; i < n; ++i) {
            // The caller's stride sets the step between vertices, while the copy takes the size of
            // the vertex type.
            const auto* at = static_cast<const unsigned char*>(vertices) + i * stride;
            if (fvf == TexturedVertexFvf) {
                TexturedVertex v;
                std::memcpy(&v, at, sizeof v);
                d.textured.push_back(v);
            } else if (fvf == ColoredVertexFvf) {
                ColoredVertex v;
                std::memcpy(&v, at, sizeof v);
                d.coloured.push_back(v);
            } else if (fvf == LitVertexFvf) {
                LitVertex v;
                std::memcpy(&v, at, sizeof v);
                d.lit.push_back(v);
            }
        }
        draws.push_back(d);
        return D3D_OK;
    }
    // No textures: sheets loaded through this device stay null.
    HRESULT CreateTexture(UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DTexture8** t) override {
        *t = nullptr;
        return D3DERR_INVALIDCALL;
    }

    // Grows in drawing order; nothing here empties it.
    std::vector<RecordedDraw> draws;
    IDirect3DBaseTexture8* texture = nullptr;
    DWORD fvf = 0;
};
