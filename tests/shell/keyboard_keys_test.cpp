// Keys for keyboards without cursor keys or a Pause key: WASD steer like the arrows and P pauses
// in play. Classic play has neither.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/shell_root.h"

namespace {

// Keys pressed as a keyboard would (a letter also types itself) from frame 4 of level 1 and
// held; on the title before that, the same letters typed change nothing.
std::string HoldFromFrameFour(const std::string& keys) {
    // The p typed on frame 2 starts level 1, so keys pressed on frame 4 land in play. The w, a, s
    // and d on frame 1 meet the title instead.
    std::string script = "1 char w\n1 char a\n1 char s\n1 char d\n2 char p\n";
    std::istringstream names(keys);
    for (std::string key; names >> key;) {
        script += "4 key down " + key + "\n";
        // Only one-character names type a character: "a up" gives key down a, char a and key down
        // up, all on frame 4. No key up follows, so the keys stay held to the end of the run.
        if (key.size() == 1) script += "4 char " + key + "\n";
    }
    return script;
}

// Positions are compared as the report's own text, one entry a frame, so two paths are equal only
// if the runs have the same length and agree on every frame.
std::vector<std::string> ShipPath(const ReplayRun& run) {
    std::vector<std::string> path;
    for (const ReportLine& line : run.frames) path.push_back(line["ship"]);
    return path;
}

// The three key lists are names separated by spaces, as HoldFromFrameFour splits them; an empty
// list presses nothing after the title.
struct SteerCase {
    const char* name;
    const char* letters;
    const char* arrows;
    // For "a up" this is "up", since the arrow still counts there and only the letter drops out.
    // Both tests fly it as the baseline.
    const char* classic;  // what the letters amount to in classic play
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class Steering : public testing::TestWithParam<SteerCase> {};

// Leaving out --config-dir is what makes a run classic. With 40 frames, the keys are held for
// frames 4 to 40.
ReplayRun Fly(const std::string& name, const std::string& keys, bool classic) {
    ShellRoot shell("steer-" + name);
    std::vector<std::string> options = {"--frames", "40"};
    if (!classic) options.insert(options.end(), {"--config-dir", shell.config.string()});
    return RunReplay(shell.root, options, HoldFromFrameFour(keys));
}

TEST_P(Steering, LettersFlyTheShipAsTheArrowsDo) {
    const SteerCase& c = GetParam();
    const ReplayRun letters = Fly(std::string(c.name) + "-letters", c.letters, false);
    const ReplayRun arrows = Fly(std::string(c.name) + "-arrows", c.arrows, false);
    // The baseline is flown outside classic play here, so any difference from the letters' path
    // comes from the letters alone.
    const ReplayRun without = Fly(std::string(c.name) + "-without", c.classic, false);
    ASSERT_EQ(letters.exitCode, 0) << letters.errors;
    ASSERT_EQ(letters.frames.size(), 40u);
    EXPECT_EQ(At(letters, 1)["state"], "menu") << "a steering letter did something on the title";
    EXPECT_EQ(At(letters, 40)["state"], "game");
    EXPECT_EQ(ShipPath(letters), ShipPath(arrows));
    // Equal paths alone would also pass if neither letters nor arrows moved the ship.
    EXPECT_NE(ShipPath(letters), ShipPath(without)) << "the letters did nothing";
}

TEST_P(Steering, LettersDoNothingInClassicPlay) {
    const SteerCase& c = GetParam();
    const ReplayRun letters = Fly(std::string(c.name) + "-classic", c.letters, true);
    const ReplayRun without = Fly(std::string(c.name) + "-classic-without", c.classic, true);
    ASSERT_EQ(letters.exitCode, 0) << letters.errors;
    EXPECT_EQ(ShipPath(letters), ShipPath(without));
}

INSTANTIATE_TEST_SUITE_P(Cases, Steering,
                         testing::Values(SteerCase{"w", "w", "up", ""}, SteerCase{"s", "s", "down", ""},
                                         SteerCase{"a", "a up", "left up", "up"},
                                         SteerCase{"d", "d up", "right up", "up"}),
                         CaseName());

struct PauseCase {
    const char* name;
    bool classic;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PauseKeyP : public testing::TestWithParam<PauseCase> {};

// P on the title plays, as it always did; in play it pauses and goes on like Pause.
TEST_P(PauseKeyP, PlaysOnTheTitleAndPausesInPlay) {
    ShellRoot shell(std::string("pause-p-") + GetParam().name);
    std::vector<std::string> options = {"--frames", "12"};
    if (!GetParam().classic) options.insert(options.end(), {"--config-dir", shell.config.string()});
    std::string script;
    // Each press ends with a key up, otherwise the next key down would count as a repeat of a held
    // key.
    for (int frame : {2, 6, 10})
        script += std::to_string(frame) + " key down p\n" + std::to_string(frame) + " char p\n" +
                  std::to_string(frame) + " key up p\n";
    const ReplayRun run = RunReplay(shell.root, options, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "game");
    EXPECT_EQ(At(run, 2)["paused"], "false");
    // The press on frame 6 pauses, and frame 9 shows that the pause lasts until the next press on
    // frame 10. In classic play the same presses leave the game running.
    EXPECT_EQ(At(run, 6)["paused"], GetParam().classic ? "false" : "true");
    EXPECT_EQ(At(run, 9)["paused"], GetParam().classic ? "false" : "true");
    EXPECT_EQ(At(run, 10)["paused"], "false");
    EXPECT_EQ(At(run, 12)["state"], "game");
    EXPECT_EQ(At(run, 12).Int("level"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseKeyP, testing::Values(PauseCase{"fresh", false}, PauseCase{"classic", true}),
                         CaseName());

}  // namespace
