// Choosing and opening the font file behind CreateFontA / D3DXCreateFont.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/d3d8/testing.h"
#include "platform/d3dx/font.h"
#include "platform/text/font_match.h"
#include "tests/support/case_names.h"

namespace {

// COM has no call to read a count, so this raises it and returns what Release reports. With one
// holder the count goes to 2 and back, and the result is 1.
ULONG References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

struct FaceCase {
    const char* face;
    int weight;
    bool italic;
    const char* file;
};
// GoogleTest finds this by argument type when it prints a case. Only FW_BOLD shows as a weight, so
// FW_DONTCARE and FW_NORMAL print alike: the third Arial case reads "Arial italic".
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.face << (c.weight == FW_BOLD ? " bold" : "") << (c.italic ? " italic" : "");
}

class FontFileForFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(FontFileForFaceTest, ResolvesToTheMetricCompatibleFile) {
    const FaceCase& c = GetParam();
    const std::filesystem::path file = FontFileForFace(c.face, c.weight, c.italic);
    // Only the last path component is compared, so the fonts may sit in any directory.
    EXPECT_EQ(file.filename(), c.file);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontFileForFaceTest,
                         testing::Values(FaceCase{"Arial", FW_DONTCARE, false, "LiberationSans-Regular.ttf"},
                                         FaceCase{"Arial", FW_BOLD, false, "LiberationSans-Bold.ttf"},
                                         FaceCase{"Arial", FW_NORMAL, true, "LiberationSans-Italic.ttf"},
                                         FaceCase{"Times New Roman", FW_DONTCARE, false,
                                                  "LiberationSerif-Regular.ttf"}),
                         PrintedName());

// Does not pin which file is chosen, only that it exists on disk.
TEST(FontFileForFace, UnknownFaceFallsBackToSomeFile) {
    const std::filesystem::path file = FontFileForFace("No Such Face At All", FW_DONTCARE, false);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

struct OpenCase {
    const char* name;
    const char* path;
    int cellHeight;
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class FontFromFileFailure : public testing::TestWithParam<OpenCase> {};

TEST_P(FontFromFileFailure, FailsWithNullResult) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(8, 8);
    // Starting from null would hide a function that fails without writing its result. The borrowed
    // pointer is only compared, never called through.
    ID3DXFont* font = reinterpret_cast<ID3DXFont*>(device);  // must be overwritten with null
    EXPECT_EQ(D3DXCreateFontFromFile(device, GetParam().path, GetParam().cellHeight, &font), E_FAIL);
    EXPECT_EQ(font, nullptr);
    // The one reference left is the test's own, so a failed creation must give back any it took on
    // the device.
    EXPECT_EQ(References(device), 1u);
    device->Release();
}

// Each case spoils one input: the path, the file's contents, or the height, which is zero with a
// real font's path.
INSTANTIATE_TEST_SUITE_P(
    Files, FontFromFileFailure,
    testing::Values(OpenCase{"MissingFile", "/nonexistent/font.ttf", 16},
                    OpenCase{"NotAFont", TETHERLINK_SOURCE_DIR "/CMakeLists.txt", 16},
                    OpenCase{"ZeroHeight", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 0}),
    CaseName());

TEST(D3DXCreateFont, NullHandleFails) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(8, 8);
    ID3DXFont* font = reinterpret_cast<ID3DXFont*>(device);
    // Any failure code will do here, unlike the file cases, which require E_FAIL.
    EXPECT_NE(D3DXCreateFont(device, nullptr, &font), D3D_OK);
    EXPECT_EQ(font, nullptr);
    device->Release();
}

TEST(D3DXCreateFont, KeepsWorkingAfterTheHandleIsDeletedAndHoldsTheDevice) {
    IDirect3DDevice8* device = D3D8_CreateHeadlessDevice(64, 32);
    HFONT handle = CreateFontA(16, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    ASSERT_NE(handle, nullptr);
    ID3DXFont* font = nullptr;
    ASSERT_EQ(D3DXCreateFont(device, handle, &font), D3D_OK);
    // The handle goes before the first draw, so the drawing below shows that the font no longer
    // depends on it.
    EXPECT_TRUE(DeleteObject(handle));
    // One reference is the test's and the other the font's.
    EXPECT_EQ(References(device), 2u);
    RECT rect{0, 0, 64, 32};
    // A positive result is the height of the drawn line. The call stands outside Begin and End.
    EXPECT_GT(font->DrawTextA("Ok", 2, &rect, 0, 0xFFFFFFFFu), 0);
    // Zero means the test held the font's last reference. The font must then let go of the device,
    // which brings its count from 2 back to 1.
    EXPECT_EQ(font->Release(), 0u);
    EXPECT_EQ(References(device), 1u);
    device->Release();
}

}  // namespace
