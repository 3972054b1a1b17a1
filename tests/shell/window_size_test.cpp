// The window's start-up size: the remembered one, 1024×768, or the largest 4:3 that fits the desktop.
#include "app/window_size.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"

namespace {

// In the rows that remember {0, 0} the expected size follows from the usable area alone.
struct SizeCase {
    const char* name;
    ClientSize remembered;
    ClientSize usable;
    ClientSize expected;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class StartSize : public testing::TestWithParam<SizeCase> {};

TEST_P(StartSize, FitsTheUsableArea) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(StartClientSize(c.remembered, c.usable), c.expected);
}

// The fitted sizes are whole steps of 4×3: 740 / 3 rounds down to 246 steps, so 1366×740 gives
// 984×738, while 900 / 4 = 225 steps gives 900×675. The minimum of 512×384 holds even where it is
// larger than the desktop. A remembered size that fits is kept though it is not 4:3, and one that
// is too big gives the same result as none.
INSTANTIATE_TEST_SUITE_P(Cases, StartSize,
                         testing::Values(SizeCase{"roomy desktop", {0, 0}, {1920, 1050}, {1024, 768}},
                                         SizeCase{"exactly the picture", {0, 0}, {1024, 768}, {1024, 768}},
                                         SizeCase{"laptop less its panel", {0, 0}, {1366, 740}, {984, 738}},
                                         SizeCase{"narrow desktop", {0, 0}, {900, 1000}, {900, 675}},
                                         SizeCase{"tiny desktop keeps the minimum", {0, 0}, {400, 300}, {512, 384}},
                                         SizeCase{"remembered size that fits", {800, 700}, {1920, 1050}, {800, 700}},
                                         SizeCase{"remembered size too big", {1800, 1000}, {1366, 740}, {984, 738}}),
                         CaseName());

}  // namespace
