// Texture files: PNG and BMP decoding, the 32-bit colour key, and files that are not images.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/d3d8/testing.h"
#include "platform/d3dx/d3dx8.h"
#include "tests/support/case_names.h"
#include "tests/support/image_files.h"

namespace {

using testing_support::ScratchDirectory;

// Loads small image files through D3DX into a managed texture and compares the texels of its top
// level with known values. Each test gets its own headless device from SetUp and its own scratch
// directory, writes a file under a relative name, then goes through Load and Texels. The table of
// bad files runs on the same fixture and expects a failure code and a null texture instead.
// TearDown releases the device before the scratch directory member is destroyed.
class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override { device = D3D8_CreateHeadlessDevice(8, 8); }
    void TearDown() override { device->Release(); }

    // One mip level and no filtering, so texels arrive without being resampled. A key of 0 turns
    // keying off in D3DX.
    HRESULT Load(const char* file, D3DCOLOR key, IDirect3DTexture8** texture) {
        return D3DXCreateTextureFromFileExA(device, file, D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_UNKNOWN,
                                            D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE, key, nullptr, nullptr,
                                            texture);
    }
    std::vector<uint32_t> Texels(IDirect3DTexture8* texture) {
        D3DSURFACE_DESC desc;
        texture->GetLevelDesc(0, &desc);
        D3DLOCKED_RECT locked;
        texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY);
        // The texels are copied out before the unlock, since pBits is valid only while the level
        // is locked.
        const auto* p = static_cast<const uint32_t*>(locked.pBits);
        std::vector<uint32_t> texels(p, p + desc.Width * desc.Height);
        texture->UnlockRect(0);
        return texels;
    }

    ScratchDirectory scratch{"images"};
    IDirect3DDevice8* device = nullptr;
};

// Only texels equal to the key in all 32 bits become transparent black.
TEST_F(TextureFiles, PngKeyComparesAllThirtyTwoBits) {
    // The first texel alone equals the key 0xFFFF00FF. The second and fourth differ from it just
    // in alpha (0x80 and 0x00) and the third by one in blue, so a comparison that skipped alpha
    // would wrongly clear two more.
    const std::vector<uint32_t> pixels = {0xFFFF00FF, 0x80FF00FF, 0xFFFF00FE, 0x00FF00FF, 0xFF102030, 0x7F405060};
    ASSERT_TRUE(testing_support::WritePng("images/units.png", 3, 2, pixels));
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(Load("images/units.png", 0xFFFF00FF, &texture), D3D_OK);
    D3DSURFACE_DESC desc;
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Width, 3u);
    EXPECT_EQ(desc.Height, 2u);
    EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
    const std::vector<uint32_t> expected = {0, 0x80FF00FF, 0xFFFF00FE, 0x00FF00FF, 0xFF102030, 0x7F405060};
    EXPECT_EQ(Texels(texture), expected);
    texture->Release();
}

TEST_F(TextureFiles, BmpWithBackslashNameAndBlackKey) {
    ASSERT_TRUE(testing_support::WriteBmp("images/font.bmp", 2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF010000, 0xFF000000}));
    IDirect3DTexture8* texture = nullptr;
    // The file was written with a forward slash and is opened with a backslash. 0xFF010000 is one
    // step of red away from the black key and has to survive it.
    ASSERT_EQ(Load("images\\font.bmp", 0xFF000000, &texture), D3D_OK);
    EXPECT_EQ(Texels(texture), (std::vector<uint32_t>{0, 0xFFFFFFFF, 0xFF010000, 0}));
    texture->Release();
}

TEST_F(TextureFiles, NoKeyKeepsEveryTexel) {
    ASSERT_TRUE(testing_support::WritePng("images/planets.png", 1, 1, {0xFFFF00FF}));
    IDirect3DTexture8* texture = nullptr;
    // This shorter call has no key parameter, so even magenta must come through unchanged.
    ASSERT_EQ(D3DXCreateTextureFromFileA(device, "images/planets.png", &texture), D3D_OK);
    EXPECT_EQ(Texels(texture), std::vector<uint32_t>{0xFFFF00FF});
    texture->Release();
}

struct BadFile {
    const char* name;
    // Empty means that no file is written at all, which makes the "missing" case.
    std::string bytes;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

std::string HugeBmpHeader() {
    // The length comes from sizeof, less the closing NUL, because a string built from the bare
    // pointer would end at the first zero byte, after three characters.
    static const char header[] = "BMN\0\0\0\0\0\0\0\x36\0\0\0(\0\0\0\x04\x04\0\0\0\0N\0\x01\0\x18\0\0\0";
    return std::string(header, sizeof header - 1) + std::string(64, '\0');
}

// TextureFiles is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class BadFiles : public TextureFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, FailCleanlyWithNoTexture) {
    const BadFile& f = GetParam();
    if (!f.bytes.empty()) std::ofstream("images/bad", std::ios::binary) << f.bytes;
    // Starts as a non-null dummy that is never dereferenced, so the null check below proves that
    // the failed load cleared the pointer.
    IDirect3DTexture8* texture = reinterpret_cast<IDirect3DTexture8*>(static_cast<uintptr_t>(1));
    EXPECT_TRUE(FAILED(Load("images/bad", 0xFFFF00FF, &texture))) << f.name;
    EXPECT_EQ(texture, nullptr) << f.name;
}

// The truncated headers contain zero bytes, so their lengths, 16 and 14, are passed explicitly.
INSTANTIATE_TEST_SUITE_P(Table, BadFiles,
                         ::testing::Values(BadFile{"missing", ""}, BadFile{"text", "not an image at all"},
                                           BadFile{"truncated_png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                                           BadFile{"truncated_bmp", std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14)},
                                           // A header asking for 1028 × 5 million texels.
                                           BadFile{"huge_bmp", HugeBmpHeader()}),
                         CaseName());

TEST_F(TextureFiles, ScreenshotRoundTrips) {
    // A second device of 4x3, hence the 12 equal texels below; the picture is loaded back through
    // the fixture's own device.
    IDirect3DDevice8* d = D3D8_CreateHeadlessDevice(4, 3);
    d->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF336699, 1.0f, 0);
    ASSERT_TRUE(D3D8_SaveBackBufferPng(d, "shot.png"));
    IDirect3DTexture8* texture = nullptr;
    ASSERT_EQ(Load("shot.png", 0, &texture), D3D_OK);
    EXPECT_EQ(Texels(texture), std::vector<uint32_t>(12, 0xFF336699));
    texture->Release();
    d->Release();
}

}  // namespace
