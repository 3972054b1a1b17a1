// Orders act on a fresh press, never on a held key's auto-repeat. In the harness a second
// "key down" without a "key up" between is that repeat.
#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/shell_root.h"

namespace {

struct EscCase {
    const char* name;
    bool classic;        // the harness without --config-dir
    const char* script;  // from level 2
    bool quits;
};
void PrintTo(const EscCase& c, std::ostream* os) { *os << c.name; }

class EscInPlay : public testing::TestWithParam<EscCase> {};

// Held in play, Esc leaves for the title and stays there: its repeats do not quit from the title.
// Let go and pressed again, it quits. The mend holds in classic play too.
TEST_P(EscInPlay, QuitsOnlyOnASecondPress) {
    const EscCase& c = GetParam();
    ShellRoot shell(std::string("fresh-esc-") + c.name);
    std::vector<std::string> options = {"--frames", "60", "--level", "2"};
    if (!c.classic) options.insert(options.end(), {"--config-dir", shell.config.string()});
    const ReplayRun run = RunReplay(shell.root, options, c.script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_GE(run.frames.size(), 9u);
    EXPECT_EQ(At(run, 9)["state"], "game");
    EXPECT_EQ(At(run, 9).Int("level"), 2);
    EXPECT_EQ(At(run, 10)["state"], "menu");
    if (c.quits) {
        EXPECT_LT(run.frames.size(), 60u) << "the second press did not quit";
    } else {
        EXPECT_EQ(run.frames.size(), 60u) << "the held key quit from the title";
        EXPECT_EQ(run.final["state"], "menu");
    }
}

constexpr const char* HeldEsc = "10 key down escape\n50 key down escape\n";
constexpr const char* EscTwice = "10 key down escape\n20 key up escape\n30 key down escape\n";

INSTANTIATE_TEST_SUITE_P(Cases, EscInPlay,
                         testing::Values(EscCase{"held_classic", true, HeldEsc, false},
                                         EscCase{"held", false, HeldEsc, false},
                                         EscCase{"pressed_again_classic", true, EscTwice, true},
                                         EscCase{"pressed_again", false, EscTwice, true}),
                         CaseName());

struct HeldKeyCase {
    const char* name;
    const char* script;
    const char* field;  // of the last frame's report
    const char* value;
};
void PrintTo(const HeldKeyCase& c, std::ostream* os) { *os << c.name; }

class HeldShellKey : public testing::TestWithParam<HeldKeyCase> {};

// The switches (pause, mute) change once however long their key is held; the volume goes on stepping.
TEST_P(HeldShellKey, SwitchesOnceOrKeepsStepping) {
    const HeldKeyCase& c = GetParam();
    ShellRoot shell(std::string("fresh-held-") + c.name);
    const ReplayRun run = shell.Run(c.script, 8);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.final[c.field], c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldShellKey,
    testing::Values(HeldKeyCase{"mute", "2 key down m\n3 key down m\n", "muted", "true"},
                    HeldKeyCase{"pause", "2 char p\n4 key down pause\n5 key down pause\n", "paused", "true"},
                    HeldKeyCase{"p", "2 char p\n4 key down p\n4 char p\n5 key down p\n5 char p\n", "paused", "true"},
                    HeldKeyCase{"minus", "2 key down minus\n3 key down minus\n4 key down minus\n", "volume", "70"}),
    CaseName());

}  // namespace
