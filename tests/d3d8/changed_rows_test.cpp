// Only what differs from the last picture is scaled again: the rectangles a comparison gives must
// cover every pixel that changed, whatever the device said it wrote (at least that much).
#include "platform/present/changed_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/d3d8/cleared_area.h"

namespace {

// Two randomised checks on plain pixel arrays, with no device involved. The first hands a picture
// and a map of written tiles to one ChangedRows object frame after frame, and holds the rectangles
// it returns between two bounds: they include each pixel that differs from the frame before, and
// stay out of tiles not flagged as written. The second mixes fills, draws and shows on a
// ClearedArea and compares its tile report with a copy of the picture taken at the last show. Both
// generators have fixed seeds, so a failing frame or step number comes back on the next run.
TEST(ChangedRows, RectanglesCoverEveryChangedPixelAndNoUnwrittenTile) {
    constexpr int W = 45, H = 30;  // the last tiles of a row and a column are cut
    const int columns = d3d8::TileCount(W);
    std::vector<uint32_t> picture(static_cast<size_t>(W) * H, 0xFF000000u), before = picture;
    std::vector<uint8_t> written(static_cast<size_t>(columns * d3d8::TileCount(H)));
    d3d8::ChangedRows rows;
    // This first call also gives the object its baseline: from frame 0 on, a null result is a
    // failure.
    ASSERT_EQ(rows.Compare(picture.data(), W, H, nullptr), nullptr) << "nothing to compare the first with";
    std::mt19937 random(3);
    for (int frame = 0; frame < 300; ++frame) {
        std::fill(written.begin(), written.end(), 0);
        // Frames 0, 5, 10 and so on get no patch at all, while frame 13 gets three.
        for (int patch = 0; patch < frame % 5; ++patch) {
            const int x = static_cast<int>(random() % W), y = static_cast<int>(random() % H);
            const bool same = random() % 3 == 0;  // drawn again as it was
            // The random limit is drawn anew at each test of the loop condition, so patches have
            // ragged edges. At least one pixel is visited, and at most 9 rows of 12.
            for (int py = y; py < std::min(y + 1 + static_cast<int>(random() % 9), H); ++py)
                for (int px = x; px < std::min(x + 1 + static_cast<int>(random() % 12), W); ++px) {
                    if (!same)
                        picture[static_cast<size_t>(py * W + px)] = 0xFF000000u | static_cast<uint32_t>(random());
                    // Flagged even when the colour stayed the same: a written tile may turn out
                    // unchanged, but a changed pixel is never in an unflagged tile.
                    written[static_cast<size_t>(py / d3d8::TileSide * columns + px / d3d8::TileSide)] = 1;
                }
        }
        // Every seventh frame passes null instead of the map, so changes must be found from the
        // pixels alone and the bound on unwritten tiles is not checked.
        const bool told = frame % 7 != 0;
        const std::vector<letterbox::Rect>* changed =
            rows.Compare(picture.data(), W, H, told ? written.data() : nullptr);
        ASSERT_NE(changed, nullptr);
        EXPECT_TRUE(frame % 5 != 0 || changed->empty()) << "frame " << frame << " changed nothing";
        std::vector<uint8_t> covered(picture.size(), 0);
        for (const letterbox::Rect& r : *changed) {
            // Checked before the loops below use the rectangle to index `covered`; a failed ASSERT
            // leaves the test at once.
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= W &&
                        r.y + r.height <= H);
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) {
                    covered[static_cast<size_t>(y * W + x)] = 1;
                    ASSERT_TRUE(!told ||
                                written[static_cast<size_t>(y / d3d8::TileSide * columns + x / d3d8::TileSide)])
                        << "frame " << frame << ": an unwritten tile at " << x << "," << y;
                }
        }
        // One-sided on purpose of the contract: a covered pixel may be unchanged, but a changed
        // one may not be left uncovered.
        for (size_t i = 0; i < picture.size(); ++i)
            ASSERT_TRUE(covered[i] || picture[i] == before[i]) << "frame " << frame << " at " << i % W << "," << i / W;
        before = picture;
    }
}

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
            // Two fills in three are black and the rest blue. A change of colour alters even
            // pixels no draw has touched since the last fill.
            area.Fill(pixels.data(), random() % 3 ? 0xFF000000u : 0xFF0000FFu);
        } else if (what == 1) {
            const uint8_t* written = area.WrittenSinceShown();
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t i = static_cast<size_t>(y * W + x);
                    // A null report counts as every tile written, which is the widest answer and
                    // so satisfies the check below.
                    const bool tile =
                        !written || written[(y / d3d8::TileSide) * d3d8::TileCount(W) + x / d3d8::TileSide];
                    ASSERT_TRUE(tile || pixels[i] == shown[i]) << "step " << step << " at " << x << "," << y;
                }
            // Marking the area as shown and copying the pixels belong together; otherwise report
            // and copy would measure from different pictures.
            area.Shown();
            shown = pixels;
        } else {
            // A draw writes inside the rectangle it reports.
            const int x = static_cast<int>(random() % (W + 10)) - 5, y = static_cast<int>(random() % (H + 10)) - 5;
            // With W = 37, x runs from -5 to 41 and x2 is up to 8 further, so rectangles can be
            // empty, hang over an edge or lie wholly outside.
            const int x2 = x + static_cast<int>(random() % 9), y2 = y + static_cast<int>(random() % 9);
            // The rectangle is reported unclipped, with x2 and y2 exclusive; only the loops below
            // clip it to the buffer.
            area.Touch(x, y, x2, y2);
            for (int py = std::max(y, 0); py < std::min(y2, H); ++py)
                for (int px = std::max(x, 0); px < std::min(x2, W); ++px)
                    pixels[static_cast<size_t>(py * W + px)] = static_cast<uint32_t>(random());
        }
    }
}

}  // namespace
