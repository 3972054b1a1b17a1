// Levels hard for the autopilot's planner, flown through the harness: the pilot plans at once and
// flies on. A ring of one colour is won; the packed field, where cables soon wall planets in, gets at
// least half of its planets connected.
#include "tests/support/hard_levels.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/replay_runner.h"

namespace {

constexpr int FramesToStart = 3;
constexpr int Frames = FramesToStart + 120 * 60;
// A safety net only: before planning was bounded, a ring of twelve held the first frame for hours.
const ReplayLaunch WithinFourMinutes{"timeout -s KILL 240", ""};
constexpr int KilledByTimeout = 137;

struct HardLevel {
    const char* name;
    std::string text;
    bool won;  // else at least half connected
};

void PrintTo(const HardLevel& c, std::ostream* os) { *os << c.name; }

class HardLevels : public testing::TestWithParam<HardLevel> {};

TEST_P(HardLevels, AreFlownWithinTwoMinutes) {
    GameRoot root("hard-level");
    root.AddLevel(1, GetParam().text);
    const ReplayRun run =
        RunReplay(root, {"--autopilot", "--seed", "1", "--frames", std::to_string(Frames)}, "", WithinFourMinutes);
    ASSERT_NE(run.exitCode, KilledByTimeout) << "the autopilot took four minutes over two minutes of play";
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const ReportLine& end = run.frames.back();
    if (GetParam().won) {
        EXPECT_TRUE(end["state"] == "complete" || end.Int("level") > 1)
            << end["connected"] << " of " << end["planets"] << " planets connected";
    } else {
        EXPECT_GE(2 * end.Int("connected"), end.Int("planets"));
    }
}

INSTANTIATE_TEST_SUITE_P(Planner, HardLevels,
                         testing::Values(HardLevel{"RingOfNine", testing_support::RingLevel(9), true},
                                         HardLevel{"RingOfTwelve", testing_support::RingLevel(12), true},
                                         HardLevel{"PackedField", testing_support::PackedLevel(), false}),
                         CaseName());

}  // namespace
