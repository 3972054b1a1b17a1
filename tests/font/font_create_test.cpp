// Choosing and opening the font file behind CreateFontA / D3DXCreateFont.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/d3dx_font.h"
#include "platform/font_match.h"
#include "tests/font/fake_device.h"

namespace {

struct FaceCase {
    const char* face;
    int weight;
    bool italic;
    const char* file;
};

class FontFileForFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(FontFileForFaceTest, ResolvesToTheMetricCompatibleFile) {
    const FaceCase& c = GetParam();
    const std::filesystem::path file = FontFileForFace(c.face, c.weight, c.italic);
    EXPECT_EQ(file.filename(), c.file);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFileForFaceTest,
                         testing::Values(FaceCase{"Arial", FW_DONTCARE, false, "LiberationSans-Regular.ttf"},
                                         FaceCase{"Arial", FW_BOLD, false, "LiberationSans-Bold.ttf"},
                                         FaceCase{"Arial", FW_NORMAL, true, "LiberationSans-Italic.ttf"},
                                         FaceCase{"Times New Roman", FW_DONTCARE, false,
                                                  "LiberationSerif-Regular.ttf"}));

TEST(FontFileForFace, UnknownFaceFallsBackToSomeFile) {
    const std::filesystem::path file = FontFileForFace("No Such Face At All", FW_DONTCARE, false);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

struct OpenCase {
    const char* name;
    const char* path;
    int cellHeight;
};

class FontFromFileFailure : public testing::TestWithParam<OpenCase> {};

TEST_P(FontFromFileFailure, FailsWithNullResult) {
    FakeDevice device(8, 8, 0);
    ID3DXFont* font = reinterpret_cast<ID3DXFont*>(&device);  // must be overwritten with null
    EXPECT_EQ(D3DXCreateFontFromFile(&device, GetParam().path, GetParam().cellHeight, &font), E_FAIL);
    EXPECT_EQ(font, nullptr);
    EXPECT_EQ(device.references, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontFromFileFailure,
    testing::Values(OpenCase{"MissingFile", "/nonexistent/font.ttf", 16},
                    OpenCase{"NotAFont", TETHERLINK_SOURCE_DIR "/CMakeLists.txt", 16},
                    OpenCase{"ZeroHeight", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

TEST(D3DXCreateFont, NullHandleFails) {
    FakeDevice device(8, 8, 0);
    ID3DXFont* font = reinterpret_cast<ID3DXFont*>(&device);
    EXPECT_NE(D3DXCreateFont(&device, nullptr, &font), D3D_OK);
    EXPECT_EQ(font, nullptr);
}

TEST(D3DXCreateFont, KeepsWorkingAfterTheHandleIsDeletedAndHoldsTheDevice) {
    FakeDevice device(64, 32, 0xFF000000u);
    HFONT handle = CreateFontA(16, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    ASSERT_NE(handle, nullptr);
    ID3DXFont* font = nullptr;
    ASSERT_EQ(D3DXCreateFont(&device, handle, &font), D3D_OK);
    EXPECT_TRUE(DeleteObject(handle));
    EXPECT_EQ(device.references, 2u);
    RECT rect{0, 0, 64, 32};
    EXPECT_GT(font->DrawTextA("Ok", 2, &rect, 0, 0xFFFFFFFFu), 0);
    EXPECT_EQ(font->Release(), 0u);
    EXPECT_EQ(device.references, 1u);
    EXPECT_EQ(device.texturesLive, 0);
}

}  // namespace
