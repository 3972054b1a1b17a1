// Sprite rectangles and texture coordinates, always on a 256-texel sheet.
#include "render/sprite.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

// Checks how Sprite::Set turns a sheet and a rectangle into stored sizes and coordinates, one
// SetCase per situation, and that a default Sprite is empty. The sheet is a made-up non-null
// address with no object behind it, so Set may compare and store the pointer but must not call
// through it.
IDirect3DTexture8* FakeSheet() { return reinterpret_cast<IDirect3DTexture8*>(static_cast<uintptr_t>(0x40)); }

struct SetCase {
    bool textured;
    int x, y, width, height;
    // Kept apart from the size passed in, since -1 is replaced by another value.
    int expectWidth, expectHeight;
    float uLeft, uRight, vTop, vBottom;
};
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << (c.textured ? "sheet" : "no sheet") << " at " << c.x << " " << c.y << " size " << c.width << " " << c.height;
}

class SpriteSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(SpriteSet, StoresTheRectangleAndItsCoordinates) {
    const SetCase& c = GetParam();
    Sprite s;
    s.Set(c.textured ? FakeSheet() : nullptr, c.x, c.y, c.width, c.height, 0x10);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, c.y);
    EXPECT_EQ(s.width, c.expectWidth);
    EXPECT_EQ(s.height, c.expectHeight);
    EXPECT_EQ(s.flags, 0x10);
    EXPECT_FLOAT_EQ(s.uLeft, c.uLeft);
    EXPECT_FLOAT_EQ(s.uRight, c.uRight);
    EXPECT_FLOAT_EQ(s.vTop, c.vTop);
    EXPECT_FLOAT_EQ(s.vBottom, c.vBottom);
}

// Only -1 for both sizes means the whole sheet, 256 by 256, or 0 by 0 without one. A lone -1 width
// becomes 0, so both u values are 4 / 256.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteSet,
    ::testing::Values(SetCase{true, 0, 0, -1, -1, 256, 256, 0, 1, 0, 1}, SetCase{false, 5, 5, -1, -1, 0, 0, 0, 0, 0, 0},
                      SetCase{true, 99, 1, 61, 10, 61, 10, 99 / 256.0f, 160 / 256.0f, 1 / 256.0f, 11 / 256.0f},
                      SetCase{true, 4, 8, -1, 20, 0, 20, 4 / 256.0f, 4 / 256.0f, 8 / 256.0f, 28 / 256.0f},
                      SetCase{false, 1, 1, 46, 46, 46, 46, 0, 0, 0, 0}),
    ValueName());

TEST(Sprite, DefaultIsAllZero) {
    const Sprite s;
    EXPECT_EQ(s.texture, nullptr);
    EXPECT_EQ(s.width + s.height + s.x + s.y + s.flags, 0);
    EXPECT_EQ(s.uLeft + s.uRight + s.vTop + s.vBottom, 0.0f);
}

}  // namespace
