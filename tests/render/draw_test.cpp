// Quads, sprites and lines as vertices: corner positions, half-pixel shifts, colours, flags.
#include "app_fixture.h"
#include "tests/support/case_names.h"

namespace {

struct Corner {
    float x, y;
};

class Draw : public RecordingTest {
protected:
    // Corners of the last draw in strip order: top left, top right, bottom left, bottom right.
    // Both vertex lists are joined, so the same check serves textured and plain draws; lit
    // vertices are not included.
    std::vector<Corner> Corners() const {
        std::vector<Corner> c;
        for (const auto& v : LastDraw().textured) c.push_back({v.x, v.y});
        for (const auto& v : LastDraw().coloured) c.push_back({v.x, v.y});
        return c;
    }
    void ExpectCorners(const std::vector<Corner>& expected) const {
        const std::vector<Corner> got = Corners();
        // Stops before the loop when the counts differ, so the loop cannot index past the shorter
        // list.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, expected[i].x, 1e-4) << "corner " << i;
            EXPECT_NEAR(got[i].y, expected[i].y, 1e-4) << "corner " << i;
        }
    }
    // The texture is a made-up address that serves only to be compared with what was bound.
    Sprite Sheet(int w, int h, int flags = 0) {
        Sprite s;
        s.Set(reinterpret_cast<IDirect3DTexture8*>(static_cast<uintptr_t>(0x40)), 0, 0, w, h, flags);
        return s;
    }
};

// The edges are position minus a half and position plus size minus a half: 10 - 0.5 = 9.5 and 10 +
// 46 - 0.5 = 55.5.
TEST_F(Draw, TexturedQuadShiftsHalfAPixelUpAndLeft) {
    g_App.DrawTexturedQuad(10, 20, 46, 46, 0, 0, 1, 0, 0, 1, 1, 1, 0xFFFFFFFF, 0, 0, 0);
    ExpectCorners({{9.5f, 19.5f}, {55.5f, 19.5f}, {9.5f, 65.5f}, {55.5f, 65.5f}});
    const RecordedDraw& d = LastDraw();
    EXPECT_EQ(d.type, D3DPT_TRIANGLESTRIP);
    EXPECT_EQ(d.count, 2u);
    EXPECT_EQ(d.fvf, 0x144u);
    for (const auto& v : d.textured) {
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(v.rhw, 1.0f);
    }
}

TEST_F(Draw, FilledRectShiftsLikeAQuadAndUnbindsTheTexture) {
    // A texture is bound beforehand, so the null found after the draw shows that the call unbound
    // it.
    recorder.texture = reinterpret_cast<IDirect3DBaseTexture8*>(static_cast<uintptr_t>(0x40));
    g_App.DrawFilledRect(3, 4, 5, 6, 0xFF112233, 0, 0, 0);
    ExpectCorners({{2.5f, 3.5f}, {7.5f, 3.5f}, {2.5f, 9.5f}, {7.5f, 9.5f}});
    EXPECT_EQ(LastDraw().fvf, 0x44u);
    EXPECT_EQ(LastDraw().texture, nullptr);
}

// The shift is opposite to that of quads: (1, 2) becomes (1.5, 2.5). The texture set here must
// still be bound at the draw.
TEST_F(Draw, LineShiftsHalfAPixelDownAndRightAndKeepsTheTexture) {
    auto* bound = reinterpret_cast<IDirect3DBaseTexture8*>(static_cast<uintptr_t>(0x40));
    recorder.texture = bound;
    g_App.DrawLine({1, 2}, {30, 40}, 0xFF0000FF, 0);
    ExpectCorners({{1.5f, 2.5f}, {30.5f, 40.5f}});
    EXPECT_EQ(LastDraw().type, D3DPT_LINELIST);
    EXPECT_EQ(LastDraw().count, 1u);
    EXPECT_EQ(LastDraw().texture, bound);
    EXPECT_EQ(LastDraw().coloured[1].diffuse, 0xFF0000FFu);  // c1 == 0 takes c0
    g_App.DrawLine({1, 2}, {30, 40}, 0xFF0000FF, 0xFF00FF00);
    EXPECT_EQ(LastDraw().coloured[1].diffuse, 0xFF00FF00u);
}

// 90° turns a 3×48 bar about its centre into a horizontal bar, with no half-pixel shift.
TEST_F(Draw, RotatedQuadTurnsClockwiseAboutItsCentre) {
    // The given point is the sprite's centre. The top left corner lies at (-1.5, -24) from it; a
    // clockwise quarter turn with y pointing down makes that (24, -1.5), hence (124, 98.5).
    g_App.DrawSpriteRotated(100, 100, Sheet(3, 48), 90.0f, 0xFFFFFFFF, 0, 0, 0, -1, -1, 0);
    ExpectCorners({{124.0f, 98.5f}, {124.0f, 101.5f}, {76.0f, 98.5f}, {76.0f, 101.5f}});
    // Even at angle zero the rotated path adds no half-pixel shift: 50 ± 5 and 60 ± 10 come out
    // whole.
    g_App.DrawTexturedQuadRotated(50, 60, 10, 20, 0, 0, 1, 0, 0, 1, 1, 1, 0.0f, 0xFFFFFFFF, 0, 0, 0);
    ExpectCorners({{45, 50}, {55, 50}, {45, 70}, {55, 70}});
}

// Without the flags the 10x20 sprite would span 95 to 105 and 90 to 110 about (100, 100). The
// flags move its centre left and up by half its size, to (95, 90).
TEST_F(Draw, CentringFlagMovesTheCentreOfARotatedSprite) {
    g_App.DrawSpriteRotated(100, 100, Sheet(10, 20), 0.0f, 0xFFFFFFFF, 0, 0, 0, -1, -1, SF_CENTER_H | SF_CENTER_V);
    ExpectCorners({{90, 80}, {100, 80}, {90, 100}, {100, 100}});
}

struct ColourCase {
    D3DCOLOR c0, c1, c2, c3;
    D3DCOLOR expected[4];
};
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << std::hex << c.c0 << " " << c.c1 << " " << c.c2 << " " << c.c3;
}

class CornerColours : public Draw, public ::testing::WithParamInterface<ColourCase> {};

// A zero c1 alone decides: the first case spreads c0 over the quad although c2 and c3 are not
// zero, while {5, 6, 0, 0} keeps its two zero corners because c1 is set. Both kinds of quad must
// agree.
TEST_P(CornerColours, FollowTheSingleColourRule) {
    const ColourCase& c = GetParam();
    g_App.DrawTexturedQuad(0, 0, 4, 4, 0, 0, 1, 0, 0, 1, 1, 1, c.c0, c.c1, c.c2, c.c3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LastDraw().textured[i].diffuse, c.expected[i]) << i;
    g_App.DrawFilledRect(0, 0, 4, 4, c.c0, c.c1, c.c2, c.c3);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LastDraw().coloured[i].diffuse, c.expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CornerColours,
    ::testing::Values(
        ColourCase{0xFFFFFFFF, 0, 0xFF000000, 0xFF000000, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
        ColourCase{1, 2, 3, 4, {1, 2, 3, 4}}, ColourCase{5, 6, 0, 0, {5, 6, 0, 0}}),
    PrintedName());

// Position and size after the size override, the quarter turn's exchange and the alignment bits.
struct PlacementCase {
    // A width or height of -1 takes the sprite's own size. The corners are those of the drawn
    // quad, half-pixel shift included.
    const char* name;
    int spriteWidth, spriteHeight, width, height, flags;
    Corner topLeft, bottomRight;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public Draw, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, PutsTheQuadWhereTheFlagsSay) {
    const PlacementCase& c = GetParam();
    g_App.DrawSprite(100, 200, Sheet(c.spriteWidth, c.spriteHeight), 0xFFFFFFFF, 0, 0, 0, c.width, c.height, c.flags);
    // Entries 0 and 3 are the top left and bottom right corners, enough to fix an upright
    // rectangle.
    const std::vector<Corner> got = Corners();
    EXPECT_FLOAT_EQ(got[0].x, c.topLeft.x) << c.name;
    EXPECT_FLOAT_EQ(got[0].y, c.topLeft.y) << c.name;
    EXPECT_FLOAT_EQ(got[3].x, c.bottomRight.x) << c.name;
    EXPECT_FLOAT_EQ(got[3].y, c.bottomRight.y) << c.name;
}

// Centring halves as whole numbers: 5 / 2 is 2, so x is 100 - 2 - 0.5 = 97.5. Right and bottom
// alignment put the last pixel on the given position: 100 - 10 + 1 - 0.5 = 90.5. The turn
// exchanges the sizes before aligning, so 3x48 counts as 48 wide: 100 - 48 + 1 - 0.5 = 52.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(
        PlacementCase{"own_size", 46, 46, -1, -1, 0, {99.5f, 199.5f}, {145.5f, 245.5f}},
        PlacementCase{"stretched", 3, 48, 3, 20, 0, {99.5f, 199.5f}, {102.5f, 219.5f}},
        PlacementCase{"centre_h_truncates", 5, 5, -1, -1, SF_CENTER_H, {97.5f, 199.5f}, {102.5f, 204.5f}},
        PlacementCase{"centre_v", 4, 7, -1, -1, SF_CENTER_V, {99.5f, 196.5f}, {103.5f, 203.5f}},
        PlacementCase{"align_bottom", 10, 33, -1, -1, SF_ALIGN_BOTTOM, {99.5f, 167.5f}, {109.5f, 200.5f}},
        PlacementCase{"align_right", 10, 4, -1, -1, SF_ALIGN_RIGHT, {90.5f, 199.5f}, {100.5f, 203.5f}},
        PlacementCase{"turn_swaps_size", 3, 48, -1, -1, SF_ROT90CCW, {99.5f, 199.5f}, {147.5f, 202.5f}},
        PlacementCase{"turn_then_align", 3, 48, -1, -1, SF_ROT90CW | SF_ALIGN_RIGHT, {52.5f, 199.5f}, {100.5f, 202.5f}},
        PlacementCase{"own_flags_when_zero", 8, 2, -1, -1, 0, {99.5f, 199.5f}, {107.5f, 201.5f}}),
    CaseName());

// The sprite's centring flag moves it by half its width: 100 - 4 - 0.5 = 95.5.
TEST_F(Draw, SpritesOwnFlagsApplyWhenTheCallPassesNone) {
    g_App.DrawSprite(100, 200, Sheet(8, 2, SF_CENTER_H), 0xFFFFFFFF, 0, 0, 0, -1, -1, 0);
    EXPECT_FLOAT_EQ(Corners()[0].x, 95.5f);
}

// Texture coordinates per corner (TL, TR, BL, BR) on a sprite whose corners are u 0/1, v 0/1.
struct UvCase {
    const char* name;
    int flags;
    float uv[8];
};
void PrintTo(const UvCase& c, std::ostream* os) { *os << c.name; }

class TextureTurns : public Draw, public ::testing::WithParamInterface<UvCase> {};

// Exact comparison is fine here, since turning and mirroring only move the values 0 and 1 between
// corners.
TEST_P(TextureTurns, MoveTheCornerCoordinates) {
    const UvCase& c = GetParam();
    g_App.DrawSprite(0, 0, Sheet(256, 256), 0xFFFFFFFF, 0, 0, 0, -1, -1, c.flags);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LastDraw().textured[i].u, c.uv[2 * i]) << c.name << " corner " << i;
        EXPECT_EQ(LastDraw().textured[i].v, c.uv[2 * i + 1]) << c.name << " corner " << i;
    }
}

// Clockwise, each corner takes the coordinates of the one before it: the top left shows the
// sheet's bottom left, (0, 1). In the combined case the mirror comes first, so that corner gets
// (1, 1); the other order would give (0, 0).
INSTANTIATE_TEST_SUITE_P(Table, TextureTurns,
                         ::testing::Values(UvCase{"none", 0, {0, 0, 1, 0, 0, 1, 1, 1}},
                                           UvCase{"mirror_h", SF_MIRROR_H, {1, 0, 0, 0, 1, 1, 0, 1}},
                                           UvCase{"mirror_v", SF_MIRROR_V, {0, 1, 1, 1, 0, 0, 1, 0}},
                                           UvCase{"cw", SF_ROT90CW, {0, 1, 0, 0, 1, 1, 1, 0}},
                                           UvCase{"ccw", SF_ROT90CCW, {1, 0, 1, 1, 0, 0, 0, 1}},
                                           UvCase{"half_turn", SF_ROT180, {1, 1, 0, 1, 1, 0, 0, 0}},
                                           UvCase{
                                               "mirror_then_cw", SF_MIRROR_H | SF_ROT90CW, {1, 1, 1, 0, 0, 1, 0, 0}}),
                         CaseName());

TEST_F(Draw, SpriteBindsItsSheetAndDrawsWithNoneWhenItHasNone) {
    const Sprite s = Sheet(4, 4);
    g_App.DrawSprite(0, 0, s, 0xFFFFFFFF, 0, 0, 0, -1, -1, 0);
    EXPECT_EQ(LastDraw().texture, s.texture);
    // An empty sprite has no size of its own, so the call gives 7x9. Drawn right after a textured
    // one, it must leave no texture bound.
    g_App.DrawSprite(0, 0, Sprite(), 0xFFFFFFFF, 0, 0, 0, 7, 9, 0);
    EXPECT_EQ(LastDraw().texture, nullptr);
    ExpectCorners({{-0.5f, -0.5f}, {6.5f, -0.5f}, {-0.5f, 8.5f}, {6.5f, 8.5f}});
}

// Centring uses the drawn width of 32, not the sheet's 8: 100 - 16 - 0.5 = 83.5. The mirror flag
// puts the sheet's right edge at the first corner.
TEST_F(Draw, Sized32DrawsTheSpriteAt32By32InOneColourWithItsOwnFlags) {
    const Sprite s = Sheet(8, 2, SF_CENTER_H | SF_MIRROR_H);
    g_App.DrawSpriteSized32(100, 200, s, 0xFF123456);
    ExpectCorners({{83.5f, 199.5f}, {115.5f, 199.5f}, {83.5f, 231.5f}, {115.5f, 231.5f}});
    EXPECT_EQ(LastDraw().texture, s.texture);
    EXPECT_EQ(LastDraw().textured[0].u, s.uRight);
    for (const auto& v : LastDraw().textured) EXPECT_EQ(v.diffuse, 0xFF123456u);
}

// A tilted unit square: the face normal is (-1, 0, 1) over its length, and every corner keeps its
// position and coordinates.
TEST_F(Draw, QuadIn3DCarriesTheFaceNormalAndItsCorners) {
    // The edges from corner 0 are (1, 0, 1) to corner 1 and (0, 1, 0) to corner 2. Their cross
    // product in that order is (-1, 0, 1), of length √2, which gives ±0.7071; exchanging the edges
    // would flip the normal.
    const D3DXVECTOR3 corners[4] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}};
    const float uv[8] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    g_App.DrawTexturedQuad3D(corners, uv, 1, 2, 3, 4);
    const RecordedDraw& d = LastDraw();
    EXPECT_EQ(d.type, D3DPT_TRIANGLESTRIP);
    EXPECT_EQ(d.count, 2u);
    ASSERT_EQ(d.lit.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const LitVertex& v = d.lit[i];
        EXPECT_EQ(v.x, corners[i].x) << i;
        EXPECT_EQ(v.y, corners[i].y) << i;
        EXPECT_EQ(v.z, corners[i].z) << i;
        EXPECT_NEAR(v.nx, -0.70710678f, 1e-6) << i;
        EXPECT_EQ(v.ny, 0.0f) << i;
        EXPECT_NEAR(v.nz, 0.70710678f, 1e-6) << i;
        EXPECT_EQ(v.u, uv[2 * i]) << i;
        EXPECT_EQ(v.v, uv[2 * i + 1]) << i;
        EXPECT_EQ(v.diffuse, static_cast<D3DCOLOR>(i + 1)) << i;
    }
}

// Unlike the screen-space quads, one colour needs all three other corners zero.
TEST_F(Draw, QuadIn3DTakesOneColourOnlyWhenTheOtherThreeAreZero) {
    const D3DXVECTOR3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const float uv[8] = {};
    g_App.DrawTexturedQuad3D(corners, uv, 5, 0, 0, 0);
    for (const auto& v : LastDraw().lit) EXPECT_EQ(v.diffuse, 5u);
    // A zero second colour would spread the 5 in the screen-space rule. Here the 7 keeps all four
    // colours as given, zeros included.
    g_App.DrawTexturedQuad3D(corners, uv, 5, 0, 7, 0);
    const D3DCOLOR expected[4] = {5, 0, 7, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LastDraw().lit[i].diffuse, expected[i]) << i;
}

// The call takes no flags argument, so the turn can come only from the sprite; the coordinates
// match the clockwise row of the 2D table.
TEST_F(Draw, Sprite3DBindsItsSheetAndTurnsItsCoordinatesByItsOwnFlags) {
    const Sprite s = Sheet(256, 256, SF_ROT90CW);
    const D3DXVECTOR3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    g_App.DrawSprite3D(corners, s, 0xFFFFFFFF, 0, 0, 0);
    EXPECT_EQ(LastDraw().texture, s.texture);
    const float expected[8] = {0, 1, 0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(LastDraw().lit[i].u, expected[2 * i]) << i;
        EXPECT_EQ(LastDraw().lit[i].v, expected[2 * i + 1]) << i;
    }
}

// The three sprites differ in width, so the width drawn tells which was picked: 1 with the mouse
// outside, 2 with it over the button, 3 with the left button held there too.
TEST_F(Draw, ButtonPicksItsSpriteFromTheMouse) {
    g_App.sprites[1].Set(nullptr, 0, 0, 1, 1, 0);
    g_App.sprites[2].Set(nullptr, 0, 0, 2, 2, 0);
    g_App.sprites[3].Set(nullptr, 0, 0, 3, 3, 0);
    // Both corners carry the same half-pixel shift, so it cancels in the difference.
    auto drawnWidth = [&] { return static_cast<int>(LastDraw().textured[1].x - LastDraw().textured[0].x); };
    // The mouse is on the button's top left pixel, which counts as inside.
    g_App.mouseX = 10, g_App.mouseY = 10;
    g_App.DrawButton(10, 10, 5, 5, 1, 2, 3);
    EXPECT_EQ(drawnWidth(), 2);
    g_App.mouseButtons = MK_LBUTTON;
    g_App.DrawButton(10, 10, 5, 5, 1, 2, 3);
    EXPECT_EQ(drawnWidth(), 3);
    g_App.mouseX = 15;  // the right edge is outside
    // The mouse button is still held, so this also shows that pressing outside the rectangle has
    // no effect.
    g_App.DrawButton(10, 10, 5, 5, 1, 2, 3);
    EXPECT_EQ(drawnWidth(), 1);
    // g_App is shared by the tests, so the sprites set here are emptied again.
    for (int id = 1; id <= 3; ++id) g_App.sprites[id] = Sprite();
}

}  // namespace
