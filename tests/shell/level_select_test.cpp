// The level select: only levels reached can be chosen, the chosen one starts at once, and progress
// keeps the furthest level reached beside the one to continue at, reading older files too.
#include <gtest/gtest.h>

#include <fstream>

#include "app/settings.h"
#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

const ReportLine& At(const ReplayRun& run, int frame) { return run.frames.at(static_cast<size_t>(frame - 1)); }

TEST(ProgressText, KeepsTheFurthestLevelAndReadsFilesFromBeforeIt) {
    const auto old = ParseProgress("# TETHERLINK progress, written by the game\nlevel=5\n");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->level, 5);
    EXPECT_EQ(old->reached, 0);
    EXPECT_EQ(ParseProgress(FormatProgress({2, 7})), (Progress{2, 7}));
    for (const char* bad : {"reached=10\n", "reached=-1\n", "reached=3\nreached=4\n", "reached=x\n"})
        EXPECT_FALSE(ParseProgress(bad)) << bad;
}

struct SelectCase {
    const char* name;
    const char* keys;  // pressed on frames 4, 5, ... before Return
    int level;         // the level that starts
};
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class LevelSelect : public testing::TestWithParam<SelectCase> {};

// A progress file from before "reached" was kept, at level 3: levels 1 to 3 can be chosen.
TEST_P(LevelSelect, StartsTheChosenLevelAmongThoseReached) {
    GameRoot root(std::string("select-") + GetParam().name);
    root.AddTestLevels();
    const fs::path config = root.Path() / "config";
    fs::create_directories(config);
    std::ofstream(config / "progress.ini") << "level=3\n";
    std::string script = "2 char l\n";
    int frame = 4;
    for (const char* key = GetParam().keys; *key; ++key, ++frame) {
        const std::string name = *key == 'u' ? "up" : "down";
        script += std::to_string(frame) + " key down " + name + "\n" + std::to_string(frame) + " key up " + name + "\n";
    }
    script += std::to_string(frame) + " key down return\n";
    const ReplayRun run =
        RunReplay(root, {"--frames", std::to_string(frame + 2), "--config-dir", config.string()}, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "select");
    EXPECT_EQ(At(run, frame - 1)["state"], "select");
    EXPECT_EQ(At(run, frame)["state"], "game");
    EXPECT_EQ(At(run, frame).Int("level"), GetParam().level);
    EXPECT_EQ(At(run, frame)["time"], "0.000") << "the level starts from its beginning";
    EXPECT_NE(ReadWholeFile(config / "progress.ini").find("\nreached=3\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSelect,
                         testing::Values(SelectCase{"furthest_first", "", 3}, SelectCase{"one_up", "u", 2},
                                         SelectCase{"locked_levels_are_skipped", "d", 1},
                                         SelectCase{"round_to_the_last_reached", "uuud", 1},
                                         SelectCase{"up_past_the_first", "uuu", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSelectScreen, EscReturnsToTheTitleAndClassicPlayHasNone) {
    GameRoot root("select-esc");
    root.AddTestLevels();
    const fs::path config = root.Path() / "config";
    const ReplayRun run = RunReplay(root, {"--frames", "6", "--config-dir", config.string()},
                                    "2 char l\n4 key down escape\n4 key up escape\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "select");
    EXPECT_EQ(At(run, 4)["state"], "menu");
    const ReplayRun classic = RunReplay(root, {"--frames", "4"}, "2 char l\n");
    ASSERT_EQ(classic.exitCode, 0) << classic.errors;
    EXPECT_EQ(At(classic, 3)["state"], "menu");
}

// "e" opens the editor on a copy of the chosen level; saving it writes the player's own set and
// leaves the level it came from as it was.
TEST(LevelSelectScreen, EEditsACopyOfTheChosenLevel) {
    GameRoot root("select-edit");
    root.AddTestLevels();
    const fs::path config = root.Path() / "config";
    fs::create_directories(config);
    std::ofstream(config / "progress.ini") << "level=3\n";
    const std::string original = ReadWholeFile(root.Path() / "data/level2.txt");
    const ReplayRun run = RunReplay(root, {"--frames", "8", "--config-dir", config.string()},
                                    "2 char l\n4 key down up\n4 key up up\n5 char e\n7 char s\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 5)["state"], "editor");
    EXPECT_EQ(ParseReportLine(At(run, 5)["editor"])["units"], "3") << "two planets and the ship of level 2";
    const std::string copy = ReadWholeFile(config / "levels/mine/level1.txt");
    for (const char* line : {"Name=Test Level 2\n", "Planet=200,300,0\n", "Planet=800,300,0\n", "Player=200,420\n"})
        EXPECT_NE(copy.find(line), std::string::npos) << line << " not in\n" << copy;
    EXPECT_EQ(ReadWholeFile(root.Path() / "data/level2.txt"), original);
}

// Right turns to the player's own sets, whose levels are all open; the title, once back, plays the
// shipped set again, whether a level of the other set was played or only looked at.
struct OwnSetCase {
    const char* name;
    const char* script;  // from frame 4 on, ending on the title by frame 12
    const char* played;  // the level name in play on frame 7, empty for none
};
void PrintTo(const OwnSetCase& c, std::ostream* os) { *os << c.name; }

class PlayersSets : public testing::TestWithParam<OwnSetCase> {};

TEST_P(PlayersSets, AreOpenInTheSelectAndTheTitlePlaysTheShippedSetAfter) {
    GameRoot root(std::string("select-own-") + GetParam().name);
    root.AddTestLevels();
    const fs::path config = root.Path() / "config", mine = config / "levels" / "mine";
    fs::create_directories(mine);
    std::ofstream(mine / "set.ini") << "name=MY LEVELS\n";
    for (const char* number : {"1", "2"})
        std::ofstream(mine / (std::string("level") + number + ".txt"))
            << "Name=Mine " << number << "\nPlanet=200,300,0\nPlanet=800,300,0\nPlayer=500,600\n";
    const std::string script =
        std::string("2 char l\n4 key down right\n4 key up right\n") + GetParam().script + "14 char p\n";
    const ReplayRun run = RunReplay(root, {"--frames", "16", "--config-dir", config.string()}, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    if (*GetParam().played) {
        EXPECT_EQ(At(run, 7)["state"], "game");
        EXPECT_EQ(At(run, 7)["name"], GetParam().played);
    }
    EXPECT_EQ(At(run, 13)["state"], "menu");
    EXPECT_EQ(At(run, 15)["state"], "game");
    EXPECT_EQ(At(run, 15)["name"], "Test Level 1") << "the title plays the shipped set again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayersSets,
    testing::Values(OwnSetCase{"second_level_played",
                               "5 key down down\n5 key up down\n6 key down return\n10 key down escape\n"
                               "10 key up escape\n",
                               "Mine 2"},
                    OwnSetCase{"turned_back_and_forth",
                               "5 key down left\n5 key up left\n6 key down right\n"
                               "6 key up right\n7 char p\n10 key down escape\n10 key up escape\n",
                               "Mine 1"},
                    OwnSetCase{"only_looked", "10 key down escape\n10 key up escape\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
