// The 1024x768 picture on outputs of every shape: where it lands, and the mouse's way back.
#include "platform/present/letterbox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace {

constexpr int W = 1024, H = 768;

// An output size with the area and sharpness expected for it. For 1280x1024 the width is the
// limit: 1280 * 3 / 4 = 960 rows, which leaves (1024 - 960) / 2 = 32 above.
struct FitCase {
    int outputWidth, outputHeight;
    letterbox::Rect area;
    bool sharp;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.outputWidth << "x" << c.outputHeight; }

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, LargestCentredFourByThreeArea) {
    const FitCase& c = GetParam();
    const letterbox::Rect area = letterbox::Fit(W, H, c.outputWidth, c.outputHeight);
    EXPECT_EQ(area, c.area);
    // Sharp means that each picture pixel covers a whole number of output pixels: 2048x1536 is
    // exactly double, while 1280x960 is 1.25 times.
    EXPECT_EQ(letterbox::WholeMultiple(area, W, H), c.sharp);
}

// The area's first and last pixels reach the picture's first and last (a shrunk picture's last
// output pixel covers more than one picture pixel); one pixel into a bar is off the picture.
TEST_P(LetterboxFit, AreaEdgesMapToThePictureEdges) {
    const letterbox::Rect a = GetParam().area;
    // The ratio is rounded up, less one. An area 500 wide gives (1024 + 499) / 500 - 1 = 2, one
    // 800 wide gives 1, and from 1024 upwards it is 0, so the ends must match exactly.
    const int slack = (W + a.width - 1) / a.width - 1;  // picture pixels an output pixel may skip
    const letterbox::Point first = letterbox::ToPicture(a, W, H, a.x, a.y);
    const letterbox::Point last = letterbox::ToPicture(a, W, H, a.x + a.width - 1, a.y + a.height - 1);
    EXPECT_LE(first.x, slack);
    EXPECT_LE(first.y, slack);
    EXPECT_GE(last.x, W - 1 - slack);
    EXPECT_GE(last.y, H - 1 - slack);
    EXPECT_LE(last.x, W - 1);
    EXPECT_LE(last.y, H - 1);
    // Scaling must not round towards zero: on a doubled picture one pixel outside is half a
    // picture pixel, which would become 0 and count as inside.
    const letterbox::Point before = letterbox::ToPicture(a, W, H, a.x - 1, a.y - 1);
    const letterbox::Point after = letterbox::ToPicture(a, W, H, a.x + a.width, a.y + a.height);
    EXPECT_LT(before.x, 0);
    EXPECT_LT(before.y, 0);
    EXPECT_GE(after.x, W);
    EXPECT_GE(after.y, H);
}

// An odd remainder is rounded down: 500x500 leaves 125 rows, and the area starts at 62.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxFit,
    testing::Values(FitCase{1024, 768, {0, 0, 1024, 768}, true}, FitCase{1280, 1024, {0, 32, 1280, 960}, false},
                    FitCase{1920, 1080, {240, 0, 1440, 1080}, false}, FitCase{1366, 768, {171, 0, 1024, 768}, true},
                    FitCase{2560, 1440, {320, 0, 1920, 1440}, false}, FitCase{3840, 2160, {480, 0, 2880, 2160}, false},
                    FitCase{2048, 1536, {0, 0, 2048, 1536}, true}, FitCase{800, 600, {0, 0, 800, 600}, false},
                    FitCase{500, 500, {0, 62, 500, 375}, false}),
    [](const auto& info) {
        // The size is the test's name, so a size can be listed only once.
        return std::to_string(info.param.outputWidth) + "x" + std::to_string(info.param.outputHeight);
    });

struct MouseCase {
    const char* name;
    int outputWidth, outputHeight, x, y;
    letterbox::Point picture;
};

void PrintTo(const MouseCase& c, std::ostream* out) { *out << c.name; }

class LetterboxMouse : public testing::TestWithParam<MouseCase> {};

TEST_P(LetterboxMouse, OutputPixelToPicturePixel) {
    const MouseCase& c = GetParam();
    const letterbox::Rect area = letterbox::Fit(W, H, c.outputWidth, c.outputHeight);
    EXPECT_EQ(letterbox::ToPicture(area, W, H, c.x, c.y), c.picture);
}

// The expected points agree with mapping the middle of an output pixel and rounding down. In the
// small window (250 + 0.5) * 1024 / 500 = 513.02 gives 513, not 512. In the left bar (10 - 240 +
// 0.5) * 1024 / 1440 = -163.2 gives -164.
INSTANTIATE_TEST_SUITE_P(
    Points, LetterboxMouse,
    testing::Values(MouseCase{"SameSizeIsUnchanged", 1024, 768, 700, 20, {700, 20}},
                    MouseCase{"WideScreenShiftsPastTheLeftBar", 1920, 1080, 240 + 720, 540, {512, 384}},
                    MouseCase{"WideScreenLeftBarIsLeftOfThePicture", 1920, 1080, 10, 540, {-164, 384}},
                    MouseCase{"TallScreenShiftsPastTheTopBar", 1280, 1024, 640, 32 + 480, {512, 384}},
                    MouseCase{"DoubleSizeHalves", 2048, 1536, 1001, 601, {500, 300}},
                    MouseCase{"SmallWindowShrinks", 500, 500, 250, 62 + 187, {513, 384}},
                    MouseCase{"LaptopScreenIsOneToOne", 1366, 768, 171 + 100, 767, {100, 767}}),
    CaseName());

// A zero-sized output gives an empty area, and that does not count as a whole multiple even though
// 0 is 0 times the picture.
TEST(Letterbox, NothingToShowOnAnEmptyOutput) {
    EXPECT_EQ(letterbox::Fit(W, H, 0, 0), (letterbox::Rect{0, 0, 0, 0}));
    EXPECT_FALSE(letterbox::WholeMultiple(letterbox::Fit(W, H, 0, 0), W, H));
}

}  // namespace
