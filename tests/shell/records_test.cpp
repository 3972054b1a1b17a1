// records.ini: strict reading, only a better time replaces, two games' records merge; and the random
// numbers' state a run keeps.
#include "app/records.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/random_state.h"

namespace {

// Two well-formed keys, 16 lower-case hex digits each; the bad cases below break this form or the
// time after it.
const std::string A = "0123456789abcdef", B = "fedcba9876543210";

TEST(RecordsText, ReadsOnlyWholeFilesOfKnownLines) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"# a comment\n" + A + "=12.345\n" + B + "=1.000\r\n", true},
        {A + "=12.345", true},
        {A + "=12.345\n" + A + "=11.000\n", false},  // twice
        {"0123456789ABCDEF=1.000\n", false},         // upper case
        {"0123456789abcde=1.000\n", false},          // too short
        {A + "=0\n", false},
        {A + "=0.0004\n", false},  // nothing, to the millisecond
        {A + "=-1\n", false},
        {A + "=1e3\n", false},
        {A + "=86400.001\n", false},
        {A + "=\n", false},
        {A + "\n", false},
        {"level=3\n", false},
    };
    for (const auto& [text, good] : cases) EXPECT_EQ(ParseRecords(text).has_value(), good) << text;
    // Parsed, written and parsed again: 12.3456 comes back as 12.346, and a bare 1 as 1.0.
    EXPECT_EQ(ParseRecords(FormatRecords(*ParseRecords(A + "=12.3456\n" + B + "=1\n")))->best,
              (std::map<std::string, double>{{A, 12.346}, {B, 1.0}}))
        << "kept to the millisecond, as written back";
}

TEST(RecordsText, OnlyABetterTimeToTheMillisecondReplaces) {
    Records records;
    // 10.0004 is rounded before it is kept, so the best is exactly 10.0.
    EXPECT_TRUE(records.Offer(A, 10.0004));
    EXPECT_EQ(records.Best(A), 10.0);
    // The order matters, as each offer meets the best left by those before it. 9.9996 rounds to
    // 10.000, a tie, and is refused; 9.9994 rounds to 9.999 and wins; 9.5 then beats 9.999.
    const std::vector<std::pair<double, bool>> offers = {{10.0, false},   {10.0003, false}, {12, false},
                                                         {9.9996, false}, {9.9994, true},   {9.5, true}};
    for (const auto& [seconds, better] : offers) EXPECT_EQ(records.Offer(A, seconds), better) << seconds;
    EXPECT_EQ(records.Best(A), 9.5);
    EXPECT_FALSE(records.Best(B));
}

TEST(RecordsText, MergingKeepsEveryLevelAtItsBetterTime) {
    // The better time for A stands in the first text here and in the second one below, so a merge
    // that simply preferred one side would fail. B is in one text only and must survive.
    const auto merged = ParseRecords(MergeRecords(A + "=5.000\n" + B + "=7.000\n", A + "=6.000\n"));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->best, (std::map<std::string, double>{{A, 5.0}, {B, 7.0}}));
    EXPECT_EQ(ParseRecords(MergeRecords(A + "=5.000\n", A + "=4.000\n"))->Best(A), 4.0);
}

TEST(RandomState, PuttingBackAStateDrawsTheSameNumbersAndTakingOneChangesNothing) {
    srand(11);
    const int first = rand();
    // Seeding again undoes the draw above, so the state is taken just before `first` would come.
    srand(11);
    const std::string state = SaveRandomState();
    EXPECT_EQ(rand(), first) << "taking the state left the numbers as they were";
    std::vector<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.push_back(rand());
    // By now 51 numbers have been drawn since the state was taken. Restoring must go back over all
    // of them: `first` comes again, then the same fifty.
    ASSERT_TRUE(RestoreRandomState(state));
    EXPECT_EQ(rand(), first);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(rand(), drawn[i]) << i;
}

TEST(RandomState, ATextThatIsNoStateChangesNothing) {
    srand(3);
    const std::string state = SaveRandomState();
    const int next = rand();
    srand(3);
    // An empty text, 256 characters that are not hex digits, a real state short of its first two
    // characters, and 256 hex digits that still make no state.
    for (const std::string& bad : {std::string(), std::string(256, 'g'), state.substr(2), std::string(256, 'f')})
        EXPECT_FALSE(RestoreRandomState(bad)) << bad.substr(0, 8);
    // Checked after all four refusals, so a text that was partly applied before being refused
    // would show here.
    EXPECT_EQ(rand(), next);
}

}  // namespace
