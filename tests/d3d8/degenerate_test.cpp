// Quads that make no sense draw nothing and never touch memory outside the back buffer (the
// sanitizer build checks the latter).
#include <cmath>
#include <limits>

#include "device_fixture.h"
#include "tests/support/case_names.h"

namespace {

// Sends quads with unusable corners or texture coordinates through the fixture and expects the
// back buffer to stay black, then checks the opposite case, a huge quad that must fill it. The
// fixture clears to black and Covered counts the pixels that are not, so texture and vertices are
// white to make a stray pixel show. The last test looks at the return codes of malformed draws.
constexpr float Inf = std::numeric_limits<float>::infinity();

// The four edges go to Quad unchanged. Only the right-hand texture coordinate varies; the others
// are fixed at 0, 0 and 1.
struct BadQuad {
    const char* name;
    float left, top, right, bottom;
    float u1;
};
void PrintTo(const BadQuad& c, std::ostream* os) { *os << c.name; }

// DeviceTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class Degenerate : public DeviceTest, public ::testing::WithParamInterface<BadQuad> {};

TEST_P(Degenerate, DrawsNothing) {
    const BadQuad& q = GetParam();
    device->SetTexture(0, Texture(2, 2, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}));
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    Quad(q.left, q.top, q.right, q.bottom, 0xFFFFFFFF, 0, 0, q.u1, 1);
    EXPECT_EQ(Covered(), 0) << q.name;
}

INSTANTIATE_TEST_SUITE_P(Table, Degenerate,
                         ::testing::Values(BadQuad{"zero_width", 3, 3, 3, 9, 1}, BadQuad{"zero_height", 3, 3, 9, 3, 1},
                                           BadQuad{"negative_width", 9, 3, 3, 9, 1},
                                           BadQuad{"negative_height", 3, 9, 9, 3, 1},
                                           BadQuad{"nan_corner", NAN, 3, 9, 9, 1},
                                           BadQuad{"infinite", -Inf, -Inf, Inf, Inf, 1},
                                           BadQuad{"beyond_guard_band", -1e9f, -1e9f, 1e9f, 1e9f, 1},
                                           BadQuad{"nan_texture_coordinate", 3, 3, 9, 9, NAN},
                                           BadQuad{"huge_texture_coordinate", 3, 3, 9, 9, 1e30f}),
                         CaseName());

// Large but sane coordinates are clipped, not dropped.
TEST_F(DeviceTest, HugeQuadInsideTheGuardBandFillsTheBuffer) {
    // Corners at 1e6 are drawn, while those at 1e9 in the table above are dropped, so the limit
    // must stay between the two.
    Quad(-1e6f, -1e6f, 1e6f, 1e6f, 0xFF010203);
    EXPECT_EQ(Covered(), Size * Size);
}

TEST_F(DeviceTest, BrokenCallsAreRefused) {
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, nullptr, sizeof(Vertex)), D3DERR_INVALIDCALL);
    const Vertex v[4] = {};
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, 8), D3DERR_INVALIDCALL);
    // Zero primitives is a valid call that does nothing, unlike the null pointer and the short
    // stride above.
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 0, v, sizeof(Vertex)), D3D_OK);
    // Untransformed vertices are accepted and not drawn.
    device->SetVertexShader(0x152);
    EXPECT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, 36), D3D_OK);
    // Checked once at the end, so it holds for all the calls above, refused or accepted.
    EXPECT_EQ(Covered(), 0);
}

}  // namespace
