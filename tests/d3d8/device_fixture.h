// A small headless device and helpers to draw raw vertices and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/d3d8/d3d8.h"
#include "platform/d3d8/testing.h"

struct Vertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
    float u, v;
};
constexpr DWORD TexturedFvf = 0x144;

class DeviceTest : public ::testing::Test {
public:
    static constexpr int Size = 16;

protected:
    void SetUp() override {
        device = D3D8_CreateHeadlessDevice(Size, Size);
        ASSERT_NE(device, nullptr);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->SetVertexShader(TexturedFvf);
    }
    void TearDown() override {
        device->SetTexture(0, nullptr);
        for (IDirect3DTexture8* t : textures) t->Release();
        device->Release();
    }

    uint32_t Pixel(int x, int y) const {
        UINT w = 0, h = 0;
        return D3D8_BackBufferPixels(device, &w, &h)[y * static_cast<int>(w) + x];
    }
    // Pixels whose colour differs from the clear colour, as a count.
    int Covered() const {
        int n = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) n += (Pixel(x, y) & 0xFFFFFF) != 0;
        return n;
    }
    // An axis-aligned quad with its edges at the given coordinates, corner order TL, TR, BL, BR.
    void Quad(float left, float top, float right, float bottom, D3DCOLOR colour, float u0 = 0, float v0 = 0,
              float u1 = 1, float v1 = 1) {
        const Vertex v[4] = {{left, top, 0, 1, colour, u0, v0},
                             {right, top, 0, 1, colour, u1, v0},
                             {left, bottom, 0, 1, colour, u0, v1},
                             {right, bottom, 0, 1, colour, u1, v1}};
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex));
    }
    IDirect3DTexture8* Texture(int w, int h, const std::vector<uint32_t>& texels) {
        IDirect3DTexture8* t = nullptr;
        EXPECT_EQ(device->CreateTexture(w, h, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t), D3D_OK);
        D3DLOCKED_RECT locked;
        t->LockRect(0, &locked, nullptr, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<uint32_t*>(locked.pBits)[y * locked.Pitch / 4 + x] = texels[y * w + x];
        t->UnlockRect(0);
        textures.push_back(t);
        return t;
    }
    // Adds colours instead of replacing them, so overdraw shows as a brighter pixel.
    void Additive() {
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    }

    IDirect3DDevice8* device = nullptr;
    std::vector<IDirect3DTexture8*> textures;
};
