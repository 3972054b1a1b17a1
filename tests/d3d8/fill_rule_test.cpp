// Coverage: pixel centres on integer coordinates and the top-left rule.
#include <cmath>

#include "device_fixture.h"
#include "tests/support/case_names.h"

namespace {

struct CoverageCase {
    const char* name;
    float left, top, right, bottom;
    int firstX, lastX, firstY, lastY;  // covered pixels; last < first means none
};
void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class Coverage : public DeviceTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(Coverage, CoversExactlyThePixelsWhoseCentresLieInside) {
    const CoverageCase& c = GetParam();
    Quad(c.left, c.top, c.right, c.bottom, 0xFF102030);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const bool inside = x >= c.firstX && x <= c.lastX && y >= c.firstY && y <= c.lastY;
            EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, inside ? 0x102030u : 0u) << c.name << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Coverage,
    ::testing::Values(
        // A quad shifted by -0.5 covers the pixels of its integer rectangle.
        CoverageCase{"shifted", 1.5f, 2.5f, 5.5f, 4.5f, 2, 5, 3, 4},
        // Centres exactly on the left and top edges belong to the quad; on the right and bottom they do not.
        CoverageCase{"on centres", 2.0f, 3.0f, 6.0f, 5.0f, 2, 5, 3, 4},
        CoverageCase{"just inside", 1.99f, 2.99f, 6.01f, 5.01f, 2, 6, 3, 5},
        CoverageCase{"between centres", 2.1f, 3.1f, 2.9f, 3.9f, 0, -1, 0, -1},
        // Clipped at the buffer's edges.
        CoverageCase{"clipped", -100.0f, -100.0f, 3.5f, 100.0f, 0, 3, 0, DeviceTest::Size - 1},
        CoverageCase{"off screen", 20.0f, 20.0f, 30.0f, 30.0f, 0, -1, 0, -1},
        CoverageCase{"zero width", 4.0f, 4.0f, 4.0f, 9.0f, 0, -1, 0, -1},
        // A quad of negative width winds the other way and is culled by the default cull mode.
        CoverageCase{"negative width", 9.0f, 4.0f, 4.0f, 9.0f, 0, -1, 0, -1}),
    CaseName());

// Neighbours sharing an edge (straight or diagonal) cover every pixel exactly once.
class SharedEdges : public DeviceTest, public ::testing::WithParamInterface<float> {};

TEST_P(SharedEdges, NoGapAndNoOverdraw) {
    const float split = GetParam();
    Additive();
    Quad(0.3f, 0.7f, split, 13.2f, 0xFF010101);
    Quad(split, 0.7f, 14.6f, 13.2f, 0xFF010101);
    Quad(0.3f, 13.2f, 14.6f, 15.9f, 0xFF010101);  // shares the bottom edges of both
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 14; ++x) EXPECT_EQ(Pixel(x, y) & 0xFFFFFF, 0x010101u) << x << "," << y;
    EXPECT_EQ(Pixel(0, 5) & 0xFFFFFF, 0u);
    EXPECT_EQ(Pixel(15, 5) & 0xFFFFFF, 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedEdges, ::testing::Values(5.0f, 5.5f, 6.25f, 7.999f), ValueName());

TEST_F(DeviceTest, TrianglesOfAFanAroundOnePointNeverOverdraw) {
    Additive();
    const float cx = 7.0f, cy = 7.0f;  // on a pixel centre: exactly one triangle owns it
    const float ring[][2] = {{1, 1}, {13, 2}, {14, 13}, {2, 14}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        // Each triangle as a one-primitive strip, wound clockwise.
        const Vertex v[3] = {{cx, cy, 0, 1, 0xFF010101, 0, 0},
                             {ring[i][0], ring[i][1], 0, 1, 0xFF010101, 0, 0},
                             {ring[i + 1][0], ring[i + 1][1], 0, 1, 0xFF010101, 0, 0}};
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 1, v, sizeof(Vertex));
    }
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) EXPECT_LE(Pixel(x, y) & 0xFF, 1u) << x << "," << y;
    EXPECT_EQ(Pixel(7, 7) & 0xFF, 1u);
}

}  // namespace

namespace {

// A turned quad drawn in one pass covers exactly the pixels of its two triangles drawn one by one.
class TurnedQuad : public DeviceTest, public ::testing::WithParamInterface<float> {};

TEST_P(TurnedQuad, CoversWhatItsTwoTrianglesCover) {
    const float a = GetParam() * 3.1415925f / 180.0f, c = std::cos(a), s = std::sin(a);
    const float ox[4] = {-5.5f, 5.5f, -5.5f, 5.5f}, oy[4] = {-2.25f, -2.25f, 2.25f, 2.25f};
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {7.3f + ox[i] * c - oy[i] * s, 7.6f + ox[i] * s + oy[i] * c, 0, 1, 0xFF010101, 0, 0};
    Additive();
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(Vertex));
    std::vector<uint32_t> quad;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) quad.push_back(Pixel(x, y));
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    const Vertex second[3] = {v[2], v[1], v[3]};  // the strip's second triangle, wound the same way
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 1, v, sizeof(Vertex));
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 1, second, sizeof(Vertex));
    int covered = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            EXPECT_EQ(Pixel(x, y), quad[y * Size + x]) << x << "," << y;
            covered += (Pixel(x, y) & 0xFF) != 0;
            EXPECT_LE(Pixel(x, y) & 0xFF, 1u) << x << "," << y;
        }
    EXPECT_GT(covered, 30);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedQuad,
                         ::testing::Values(0.0f, 10.0f, 30.0f, 45.0f, 90.0f, 133.0f, 200.0f, 315.0f), ValueName());

}  // namespace
