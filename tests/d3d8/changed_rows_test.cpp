// The scaled presentation redraws only the rows that changed: after any run of pictures, what the
// target holds must be exactly a full scaling of the last one.
#include "platform/present/changed_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/d3d8/cleared_area.h"
#include "platform/present/scale.h"
#include "tests/support/case_names.h"

namespace {

constexpr int Width = 40, Height = 30;

struct ScaledCase {
    const char* name;
    int outputWidth, outputHeight;
    bool tiles;  // where pictures differ is told in tiles, as the device tells it
};
void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.name; }

class RedrawnRows : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(RedrawnRows, LeaveTheTargetAsAFullScaling) {
    const ScaledCase& c = GetParam();
    const letterbox::Rect area = letterbox::Fit(Width, Height, c.outputWidth, c.outputHeight);
    std::vector<uint32_t> shown(static_cast<size_t>(c.outputWidth) * c.outputHeight), whole(shown.size());
    const d3d8::PixelImage target = {shown.data(), c.outputWidth, c.outputHeight, c.outputWidth};
    const d3d8::PixelImage reference = {whole.data(), c.outputWidth, c.outputHeight, c.outputWidth};
    std::vector<uint32_t> picture(static_cast<size_t>(Width) * Height, 0xFF000000u);
    std::vector<uint8_t> written(static_cast<size_t>(d3d8::TileCount(Width) * d3d8::TileCount(Height)));
    d3d8::ChangedRows rows;
    std::mt19937 random(5);
    for (int frame = 0; frame < 60; ++frame) {
        // A few small patches change, now and then none.
        std::fill(written.begin(), written.end(), 0);
        for (int patch = 0; patch < frame % 4; ++patch) {
            const int x = static_cast<int>(random() % Width), y = static_cast<int>(random() % Height);
            const int w = 1 + static_cast<int>(random() % 5), h = 1 + static_cast<int>(random() % 3);
            for (int py = y; py < std::min(y + h, Height); ++py)
                for (int px = x; px < std::min(x + w, Width); ++px) {
                    picture[static_cast<size_t>(py * Width + px)] = 0xFF000000u | static_cast<uint32_t>(random());
                    written[static_cast<size_t>(py / d3d8::TileSide * d3d8::TileCount(Width) + px / d3d8::TileSide)] =
                        1;
                }
        }
        d3d8::ScaleInto(picture.data(), Width, Height, target, area,
                        rows.Compare(picture.data(), Width, Height, c.tiles ? written.data() : nullptr));
        d3d8::ScaleInto(picture.data(), Width, Height, reference, area);
        ASSERT_EQ(shown, whole) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RedrawnRows,
                         ::testing::Values(ScaledCase{"filtered_up", 57, 41, false},
                                           ScaledCase{"filtered_up_told_in_tiles", 57, 41, true},
                                           ScaledCase{"filtered_down", 27, 20, true},
                                           ScaledCase{"sharp_twice", 80, 60, true}),
                         CaseName());

// What the device reports as written covers every pixel that differs from the picture last shown,
// whatever mix of draws, partial and full clears came in between.
TEST(ClearedArea, WrittenTilesCoverEveryChangeSinceShown) {
    constexpr int W = 37, H = 29;
    std::vector<uint32_t> pixels(static_cast<size_t>(W) * H, 0), shown = pixels;
    d3d8::ClearedArea area;
    area.Reset(W, H);
    std::mt19937 random(9);
    for (int step = 0; step < 3000; ++step) {
        const unsigned what = random() % 10;
        if (what == 0) {
            area.Fill(pixels.data(), random() % 3 ? 0xFF000000u : 0xFF0000FFu);
        } else if (what == 1) {
            const uint8_t* written = area.WrittenSinceShown();
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t i = static_cast<size_t>(y * W + x);
                    const bool tile =
                        !written || written[(y / d3d8::TileSide) * d3d8::TileCount(W) + x / d3d8::TileSide];
                    ASSERT_TRUE(tile || pixels[i] == shown[i]) << "step " << step << " at " << x << "," << y;
                }
            area.Shown();
            shown = pixels;
        } else {
            // A draw writes inside the rectangle it reports.
            const int x = static_cast<int>(random() % (W + 10)) - 5, y = static_cast<int>(random() % (H + 10)) - 5;
            const int x2 = x + static_cast<int>(random() % 9), y2 = y + static_cast<int>(random() % 9);
            area.Touch(x, y, x2, y2);
            for (int py = std::max(y, 0); py < std::min(y2, H); ++py)
                for (int px = std::max(x, 0); px < std::min(x2, W); ++px)
                    pixels[static_cast<size_t>(py * W + px)] = static_cast<uint32_t>(random());
        }
    }
}

}  // namespace
