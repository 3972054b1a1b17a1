// Level sets through the harness: a set plays its own levels to its own end and then the completion
// screen; a set that cannot be played gets one line to the player, and the shipped levels and the
// saved progress go on as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/editor/editor_level.h"
#include "app/level_set.h"
#include "tests/support/case_names.h"
#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

const std::string ProgressKept = "# TETHERLINK progress, written by the game\nlevel=4\n";

struct SetRoot {
    explicit SetRoot(const std::string& name) : root(name), config(root.Path() / "config"), set(root.Path() / "set") {
        root.AddTestLevels();
        fs::create_directories(config);
        std::ofstream(config / "progress.ini") << ProgressKept;
    }
    void AddSetLevel(int number) {
        fs::create_directories(set);
        std::ofstream(set / ("level" + std::to_string(number) + ".txt"))
            << "Name=Set Level " << number << "\nPlanet=300,300,1\nPlanet=700,300,1\nPlayer=500,500\n";
    }
    ReplayRun Run(const fs::path& levels, const std::string& script, int frames) {
        return RunReplay(
            root, {"--frames", std::to_string(frames), "--config-dir", config.string(), "--set", levels.string()},
            script);
    }
    GameRoot root;
    fs::path config, set;
};

// "p" at frame 2, then one skip a frame from frame 4.
std::string Skips(int count) {
    std::string script = "2 char p\n";
    for (int i = 0; i < count; ++i) script += std::to_string(4 + i) + " char n\n";
    return script;
}

class SetOfLevels : public testing::TestWithParam<int> {};

TEST_P(SetOfLevels, PlaysToItsOwnLastLevelThenTheCompletionScreen) {
    const int count = GetParam();
    SetRoot root("set-" + std::to_string(count));
    for (int n = 1; n <= count; ++n) root.AddSetLevel(n);
    const int lastSkip = 4 + count - 1;
    const ReplayRun run = root.Run(root.set, Skips(count), lastSkip + 2);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.frames[2]["name"], "Set Level 1");
    // Before the last skip the set's last level is in play, whatever the shipped count.
    EXPECT_EQ(run.frames[lastSkip - 2]["state"], "game");
    EXPECT_EQ(run.frames[lastSkip - 2].Int("level"), count);
    EXPECT_EQ(run.frames[lastSkip - 2]["name"], "Set Level " + std::to_string(count));
    EXPECT_EQ(run.final["state"], "complete");
    // Another set's progress is not the shipped set's.
    EXPECT_EQ(testing_support::ReadWholeFile((root.config / "progress.ini").string()), ProgressKept);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SetOfLevels, testing::Values(1, 2, 11),
                         [](const auto& info) { return std::to_string(info.param) + "Levels"; });

TEST(LevelSet, ALevelFileIsASetOfOne) {
    SetRoot root("set-file");
    root.AddSetLevel(1);
    const ReplayRun run = root.Run(root.set / "level1.txt", Skips(1), 6);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.frames[2]["name"], "Set Level 1");
    EXPECT_EQ(run.final["state"], "complete");
}

// How a set folder can be unplayable.
struct DamagedCase {
    const char* name;
    void (*damage)(const fs::path& set);
};

const DamagedCase DamagedCases[] = {
    {"Missing", [](const fs::path&) {}},
    {"NoFirstLevel", [](const fs::path& set) { std::ofstream(set / "level2.txt") << "Name=Lonely\n"; }},
    {"FirstLevelIsAFolder", [](const fs::path& set) { fs::create_directories(set / "level1.txt"); }},
    {"FirstLevelIsADanglingLink",
     [](const fs::path& set) { fs::create_symlink(set / "gone.txt", set / "level1.txt"); }},
};

class DamagedSet : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSet, WarnsOnceAndPlaysTheShippedLevelsWithNothingLost) {
    SetRoot root(std::string("set-damaged-") + GetParam().name);
    if (std::string(GetParam().name) != "Missing") fs::create_directories(root.set);
    GetParam().damage(root.set);
    // "c" continues the saved game: the progress was read and is still offered.
    const ReplayRun run = root.Run(root.set, "2 char c\n", 4);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string warning = "cannot play the levels in ";
    ASSERT_NE(run.errors.find(warning), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(warning), run.errors.rfind(warning)) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(run.final["state"], "game");
    EXPECT_EQ(run.final.Int("level"), 4);
    EXPECT_EQ(run.final["name"], "Test Level 4");
    // Played on, the saved game keeps its level and notes it as the furthest reached.
    EXPECT_EQ(testing_support::ReadWholeFile((root.config / "progress.ini").string()), ProgressKept + "reached=4\n");
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedSet, testing::ValuesIn(DamagedCases), CaseName());

// What the level select's "edit a copy" reads: the level of the set in play, as play reads it.
TEST(LevelSet, TheEditorCopiesTheLevelOfTheSetInPlay) {
    SetRoot root("set-copy");
    root.AddSetLevel(1);
    root.AddSetLevel(2);
    std::string why;
    const std::optional<LevelSet> set = ReadLevelSet(root.set, why);
    ASSERT_TRUE(set) << why;
    PlayLevelSet(*set);
    const EditorLevel copy = EditorLevel::FromFile(LevelFileInPlay(2));
    EXPECT_EQ(copy.name, "Set Level 2");
    EXPECT_EQ(copy.units.size(), 3u);
    EXPECT_TRUE(EditorLevel::FromFile(LevelFileInPlay(3)).units.empty()) << "past the set's last level";
}

TEST(LevelSet, ThePlayersSetsAreTheFoldersThatCanBePlayedInOrder) {
    GameRoot root("set-list");
    const fs::path levels = root.Path() / "levels";
    for (const char* folder : {"zeta", "alpha", "broken"}) fs::create_directories(levels / folder);
    std::ofstream(levels / "zeta" / "level1.txt") << "Name=Z\n";
    std::ofstream(levels / "zeta" / "level2.txt") << "Name=Z2\n";
    std::ofstream(levels / "zeta" / "set.ini") << "name=Last Letters\nauthor=Orrin\n";
    std::ofstream(levels / "alpha" / "level1.txt") << "Name=A\n";
    std::ofstream(levels / "broken" / "level3.txt") << "Name=Lost\n";
    std::ofstream(levels / "level1.txt") << "Name=Stray\n";

    testing::internal::CaptureStderr();
    const std::vector<LevelSet> sets = PlayerLevelSets(levels);
    const std::string warnings = testing::internal::GetCapturedStderr();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "alpha");
    EXPECT_EQ(sets[0].LastLevel(), 1);
    EXPECT_EQ(sets[1].name, "Last Letters");
    EXPECT_EQ(sets[1].author, "Orrin");
    EXPECT_EQ(sets[1].LastLevel(), 2);
    EXPECT_EQ(warnings, "tetherlink: the level set in " + (levels / "broken").string() +
                            " is left out (there is no level1.txt)\n");
    EXPECT_TRUE(PlayerLevelSets(root.Path() / "none").empty());
}

}  // namespace
