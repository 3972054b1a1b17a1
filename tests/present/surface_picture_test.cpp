// The window-surface route draws and sends only what changed: after any run of pictures, both the
// window's pixels and what the display was sent of them must be exactly a full drawing of the last
// picture, bars and edge included.
#include "platform/present/surface_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/present/test_picture.h"
#include "tests/support/case_names.h"

namespace {

using present_test::FullDrawing;
using present_test::Junk;
using present_test::PictureHeight;
using present_test::PictureWidth;

struct PictureCase {
    const char* name;
    int outputWidth, outputHeight;
    bool inPlace;  // the picture is drawn in the window's pixels (one to one, no bars)
    bool swapped;  // the window has red and blue the other way round
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class SurfacePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SurfacePictures, LeaveWindowAndDisplayAsAFullDrawing) {
    const PictureCase& c = GetParam();
    std::vector<uint32_t> window(static_cast<size_t>(c.outputWidth) * c.outputHeight, Junk), display = window;
    const d3d8::PixelImage target = {window.data(), c.outputWidth, c.outputHeight, c.outputWidth};
    std::vector<uint32_t> own(static_cast<size_t>(PictureWidth) * PictureHeight);
    present_test::TestPicture picture(c.inPlace ? window.data() : own.data());
    d3d8::SurfacePicture drawing;
    std::mt19937 random(11);
    bool edged = false;
    for (int frame = 0; frame < 200; ++frame) {
        // A new surface now and then (with the picture kept when it lies in it), the edge turned
        // on and off, and a few patches changed or drawn again as they were, now and then none.
        const bool fresh = frame == 0 || random() % 29 == 0;
        if (fresh && !c.inPlace) std::fill(window.begin(), window.end(), Junk);
        const bool toggled = random() % 23 == 0;
        if (toggled) edged = !edged;
        picture.Change(random, frame % 4);
        const bool told = frame % 9 != 0;
        const std::vector<letterbox::Rect>& sent =
            drawing.Draw(target, fresh, picture.Pixels(), PictureWidth, PictureHeight,
                         told ? picture.Written() : nullptr, edged, c.swapped);
        for (const letterbox::Rect& r : sent) {
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= c.outputWidth && r.y + r.height <= c.outputHeight);
            for (int y = r.y; y < r.y + r.height; ++y)
                std::copy_n(window.begin() + y * c.outputWidth + r.x, r.width,
                            display.begin() + y * c.outputWidth + r.x);
        }
        const std::vector<uint32_t> expected =
            FullDrawing(picture.Pixels(), c.outputWidth, c.outputHeight, edged, c.swapped);
        if (!c.inPlace) {
            ASSERT_EQ(window, expected) << "the window's pixels, frame " << frame;
        }
        ASSERT_EQ(display, expected) << "what the display has, frame " << frame;
        // A picture that repeats the last one sends nothing.
        EXPECT_TRUE(frame % 4 != 0 || fresh || toggled || !told || sent.empty()) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SurfacePictures,
                         ::testing::Values(PictureCase{"filtered_up_edged", 57, 41, false, false},
                                           PictureCase{"filtered_down", 27, 20, false, false},
                                           PictureCase{"filtered_wide_bars", 90, 41, false, false},
                                           PictureCase{"sharp_twice", 80, 60, false, false},
                                           PictureCase{"sharp_three_times_with_bars", 130, 95, false, false},
                                           PictureCase{"one_to_one_with_bars", 46, 35, false, false},
                                           PictureCase{"one_to_one_in_place", PictureWidth, PictureHeight, true, false},
                                           PictureCase{"filtered_swapped", 57, 41, false, true},
                                           PictureCase{"one_to_one_swapped", PictureWidth, PictureHeight, false, true}),
                         CaseName());

}  // namespace
