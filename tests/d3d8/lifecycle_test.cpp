// Creating the device, losing and resetting it, refused formats, reference counts.
#include <gtest/gtest.h>

#include "platform/d3d8/d3d8.h"
#include "platform/d3d8/testing.h"

namespace {

// Any non-null handle will do: without an SDL window behind it the device draws in memory.
HWND FakeWindow() { return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000)); }

// Fields not set here stay zero through p{}. The 64 by 48 size is read back by the back buffer
// test below, so the two must change together.
D3DPRESENT_PARAMETERS Params(D3DFORMAT format) {
    D3DPRESENT_PARAMETERS p{};
    p.BackBufferWidth = 64;
    p.BackBufferHeight = 48;
    p.BackBufferFormat = format;
    p.BackBufferCount = 1;
    p.SwapEffect = D3DSWAPEFFECT_FLIP;
    p.hDeviceWindow = FakeWindow();
    p.Windowed = TRUE;
    p.EnableAutoDepthStencil = TRUE;
    p.AutoDepthStencilFormat = D3DFMT_D16;
    return p;
}

class Lifecycle : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies use d3d without
    // checking it.
    void SetUp() override {
        d3d = Direct3DCreate8(D3D_SDK_VERSION);
        ASSERT_NE(d3d, nullptr);
    }
    void TearDown() override {
        // A refusal is set without naming a device, so it can outlive one. Lifting it for all
        // three formats keeps one test's refusal from failing the next test's Create.
        for (D3DFORMAT f : {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8}) D3D8_RefuseBackBufferFormat(f, false);
        // Null when the test created no device, or released it itself and cleared the pointer.
        if (device) device->Release();
        d3d->Release();
    }
    // Takes p by value, so whatever CreateDevice writes through the pointer stays in this copy.
    // The new device lands in the member that TearDown releases; release and clear an earlier one
    // before calling this again, or its pointer is overwritten.
    HRESULT Create(D3DPRESENT_PARAMETERS p) {
        return d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, p.hDeviceWindow,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &device);
    }

    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
};

// Any version other than the header's own must give null rather than an interface; SetUp covers
// the accepted one.
TEST(Direct3D, OnlyTheGamesSdkVersion) { EXPECT_EQ(Direct3DCreate8(219), nullptr); }

TEST_F(Lifecycle, EveryBackBufferFormatTheGameTriesIsAccepted) {
    for (D3DFORMAT f : {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8}) {
        ASSERT_EQ(Create(Params(f)), D3D_OK) << f;
        // Starting from zero shows that the call itself wrote the size.
        UINT w = 0, h = 0;
        EXPECT_NE(D3D8_BackBufferPixels(device, &w, &h), nullptr);
        EXPECT_EQ(w, 64u);
        EXPECT_EQ(h, 48u);
        device->Release();
        // Cleared because TearDown releases whatever non-null pointer it finds, and this device is
        // already gone.
        device = nullptr;
    }
}

TEST_F(Lifecycle, NoWindowNoDevice) {
    D3DPRESENT_PARAMETERS p = Params(D3DFMT_R5G6B5);
    p.hDeviceWindow = nullptr;
    // Both places that could name a window are null: the focus window argument and hDeviceWindow
    // in p.
    EXPECT_NE(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &p, &device), D3D_OK);
    EXPECT_EQ(device, nullptr);
}

TEST_F(Lifecycle, RefusedFormatFailsCreateAndReset) {
    D3D8_RefuseBackBufferFormat(D3DFMT_R5G6B5, true);
    EXPECT_TRUE(FAILED(Create(Params(D3DFMT_R5G6B5))));
    EXPECT_EQ(device, nullptr);
    ASSERT_EQ(Create(Params(D3DFMT_X8R8G8B8)), D3D_OK);
    D3DPRESENT_PARAMETERS p = Params(D3DFMT_R5G6B5);
    // The device was never lost, yet a refused format in Reset leaves it not-reset. Changing only
    // the format in the same p is then enough to recover.
    EXPECT_TRUE(FAILED(device->Reset(&p)));
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    p.BackBufferFormat = D3DFMT_X8R8G8B8;
    EXPECT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

// Lost once, then not-reset until a Reset succeeds; failing Resets keep it not-reset.
TEST_F(Lifecycle, ForcedLossThenFailedResetsThenRecovery) {
    ASSERT_EQ(Create(Params(D3DFMT_R5G6B5)), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    D3D8_ForceDeviceLost(device);
    // The first query and the Present both report the loss, and the next query reports not-reset.
    // The test pins this sequence, so another query added in between could change what the later
    // lines see.
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    // Two failures are queued, so the third Reset succeeds with the very same parameters.
    D3D8_FailNextResets(device, 2);
    D3DPRESENT_PARAMETERS p = Params(D3DFMT_R5G6B5);
    EXPECT_TRUE(FAILED(device->Reset(&p)));
    EXPECT_TRUE(FAILED(device->Reset(&p)));
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

// Reset brings back the states a fresh device has; textures created before survive it.
TEST_F(Lifecycle, ResetRestoresDefaultStatesAndKeepsTextures) {
    ASSERT_EQ(Create(Params(D3DFMT_R5G6B5)), D3D_OK);
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    device->SetTexture(0, texture);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(100000), 5);  // unknown: accepted, ignored
    D3DPRESENT_PARAMETERS p = Params(D3DFMT_R5G6B5);
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    // Starts at 1 so that FALSE has to be written by the call. The values expected below are 0, 4,
    // 3 and 2, each unlike the one before, so a query that wrote nothing would fail too.
    DWORD value = 1;
    device->GetRenderState(D3DRS_ALPHATESTENABLE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(FALSE));
    device->GetRenderState(D3DRS_ZFUNC, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCMP_LESSEQUAL));
    device->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCULL_CCW));
    device->GetTextureStageState(0, D3DTSS_ALPHAOP, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_SELECTARG1));
    // Starts non-null so that the null must come from GetTexture.
    IDirect3DBaseTexture8* bound = texture;
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, nullptr);
    D3DSURFACE_DESC desc;
    EXPECT_EQ(texture->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, 4u);
    EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
    // Zero shows that Reset dropped the reference taken by SetTexture; had the binding stayed,
    // this would return 1.
    EXPECT_EQ(texture->Release(), 0u);
}

TEST(Texture, BindingHoldsAReference) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(8, 8);
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    device->SetTexture(0, texture);
    // Creation gives one reference and SetTexture a second, so giving up the test's own leaves 1.
    EXPECT_EQ(texture->Release(), 1u);  // still bound
    device->SetTexture(0, nullptr);     // the last reference goes here
    // The pointer still holds the address of the destroyed texture; a refused zero width must
    // overwrite it with null.
    EXPECT_EQ(device->CreateTexture(0, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3DERR_INVALIDCALL);
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(device->Release(), 0u);
}

TEST(Texture, LockRectAddressesTheRectangle) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(8, 8);
    IDirect3DTexture8* texture = nullptr;
    device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
    D3DLOCKED_RECT whole, part;
    const RECT rect = {1, 2, 3, 4};
    ASSERT_EQ(texture->LockRect(0, &whole, nullptr, 0), D3D_OK);
    // Taken while the whole-level lock is still open, so a second lock on the same level has to
    // succeed as well.
    ASSERT_EQ(texture->LockRect(0, &part, &rect, 0), D3D_OK);
    EXPECT_EQ(whole.Pitch, 16);
    // RECT runs left, top, right, bottom, so the part starts at column 1 of row 2: two rows of 16
    // bytes plus one 4-byte texel, 36 bytes in.
    EXPECT_EQ(static_cast<uint8_t*>(part.pBits) - static_cast<uint8_t*>(whole.pBits), 2 * 16 + 4);
    // The right edge, 5, passes the texture's width of 4; a rectangle reaching outside is refused,
    // not clipped.
    const RECT outside = {2, 2, 5, 3};
    EXPECT_EQ(texture->LockRect(0, &part, &outside, 0), D3DERR_INVALIDCALL);
    texture->Release();
    device->Release();
}

}  // namespace
