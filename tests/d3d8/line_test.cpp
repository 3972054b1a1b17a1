// Lines: which pixels a one-pixel line lights, its end pixels, and colour along it.
#include <cmath>

#include "device_fixture.h"
#include "tests/support/case_names.h"

namespace {

struct ColouredVertex {
    float x, y, z, rhw;
    D3DCOLOR diffuse;
};

struct LineCase {
    const char* name;
    float x0, y0, x1, y1;
    std::vector<std::pair<int, int>> lit;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class Lines : public DeviceTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Lines, LightExactlyTheseEndPixels) {
    const LineCase& c = GetParam();
    device->SetVertexShader(0x44);
    const ColouredVertex v[2] = {{c.x0, c.y0, 0, 1, 0xFFFFFFFF}, {c.x1, c.y1, 0, 1, 0xFFFFFFFF}};
    device->DrawPrimitiveUP(D3DPT_LINELIST, 1, v, sizeof(ColouredVertex));
    for (const auto& [x, y] : c.lit) EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << c.name << " " << x << "," << y;
    EXPECT_EQ(Covered(), static_cast<int>(c.lit.size())) << c.name;
}

// A point belongs to the pixel whose square [c - 1/2, c + 1/2) holds it; the first pixel is
// drawn, the last is not. The game's +0.5 shift puts integer points on pixel corners.
INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    ::testing::Values(LineCase{"horizontal", 2.0f, 3.0f, 6.0f, 3.0f, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
                      LineCase{"backwards", 6.0f, 3.0f, 2.0f, 3.0f, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
                      LineCase{"shifted", 2.5f, 3.5f, 6.5f, 3.5f, {{3, 4}, {4, 4}, {5, 4}, {6, 4}}},
                      LineCase{"vertical", 4.0f, 1.0f, 4.0f, 4.0f, {{4, 1}, {4, 2}, {4, 3}}},
                      LineCase{"diagonal", 1.0f, 1.0f, 4.0f, 4.0f, {{1, 1}, {2, 2}, {3, 3}}},
                      LineCase{"clipped", -5.0f, 2.0f, 3.0f, 2.0f, {{0, 2}, {1, 2}, {2, 2}}},
                      LineCase{"shorter than a pixel", 2.1f, 2.0f, 2.4f, 2.0f, {}},
                      LineCase{"not finite", 2.0f, 2.0f, NAN, 2.0f, {}}),
    CaseName());

TEST_F(DeviceTest, LineColourRunsFromStartToEnd) {
    device->SetVertexShader(0x44);
    const ColouredVertex v[2] = {{0.0f, 0.0f, 0, 1, 0xFF000000}, {16.0f, 0.0f, 0, 1, 0xFFFF0000}};
    device->DrawPrimitiveUP(D3DPT_LINELIST, 1, v, sizeof(ColouredVertex));
    EXPECT_EQ(Pixel(0, 0) >> 16 & 0xFF, 0u);
    EXPECT_EQ(Pixel(8, 0) >> 16 & 0xFF, 128u);
    EXPECT_EQ(Pixel(15, 0) >> 16 & 0xFF, 239u);
}

}  // namespace
