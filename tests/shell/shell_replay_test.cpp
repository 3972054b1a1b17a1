// The shell's comforts end to end through the harness: pause, volume, and the saved files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/replay_runner.h"
#include "tests/support/shell_root.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;
using testing_support::ScopedEnvironment;

namespace {

// Plays scripts of numbered input lines through the replay harness, then checks the frame reports,
// the error text and the saved files. A ShellRoot passes its config folder to each Run, so a
// second Run on the same object starts from what the first one saved. Tests that need a saved file
// beforehand make the folder and write the file before running. Tests that call RunReplay
// themselves choose their own options, and without --config-dir the harness plays classic. Script
// frames and At both count from 1, and warnings are counted as lines containing a given text.
int CountLines(const std::string& text, const std::string& containing) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) count += line.find(containing) != std::string::npos;
    return count;
}

TEST(Pause, LosingFocusInPlayFreezesTheWorldUntilPauseIsPressed) {
    ShellRoot shell("pause-focus");
    const std::string script =
        "2 char p\n"
        "4 key down up\n"  // thrust, held throughout
        "10 focus out\n"
        "20 focus in\n"  // coming back does not resume
        "120 key down pause\n120 key up pause\n";
    // The pause key comes on frame 120, so 130 frames leave ten in which the ship can be seen
    // moving again.
    const ReplayRun run = shell.Run(script, 130);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.frames.size(), 130u);
    EXPECT_EQ(At(run, 9)["paused"], "false");
    // Frame 9 is the last one played before focus goes. Frame 10 must already show the same
    // position, so the pause has to take hold before the world moves in that frame.
    const std::string frozen = At(run, 9)["ship"];
    EXPECT_NE(frozen, At(run, 5)["ship"]) << "the ship should be moving before the pause";
    // The range takes in frame 20, where focus returns, so a game that resumed by itself would
    // fail there.
    for (int frame = 10; frame < 120; ++frame) {
        ASSERT_EQ(At(run, frame)["paused"], "true") << "frame " << frame;
        ASSERT_EQ(At(run, frame)["ship"], frozen) << "frame " << frame;
    }
    EXPECT_EQ(At(run, 120)["paused"], "false");
    // The script never releases "up", so the held key has to outlast the pause: no new press is
    // sent after frame 120.
    EXPECT_NE(At(run, 125)["ship"], frozen) << "thrust still held moves the ship on";
}

TEST(Pause, MinimisingPausesAndEscStillLeavesPlay) {
    ShellRoot shell("pause-minimize");
    const std::string script =
        "2 char p\n"
        "5 minimize\n"
        "8 restore\n"
        "10 char r\n"  // a paused game takes no orders but Esc
        "12 key down escape\n12 key up escape\n";
    const ReplayRun run = shell.Run(script, 14);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 5)["paused"], "true");
    // The window was restored on frame 8, so this also shows that restoring does not resume play.
    EXPECT_EQ(At(run, 10)["paused"], "true");
    EXPECT_EQ(At(run, 10)["state"], "game");
    EXPECT_EQ(At(run, 12)["state"], "menu");
    // Leaving play also clears the pause, so the menu is not reported as paused.
    EXPECT_EQ(At(run, 12)["paused"], "false");
}

TEST(Pause, TheTitleAndCompletionScreensNeverPause) {
    GameRoot root("pause-never");
    root.AddTestLevels();
    std::string script = "2 focus out\n3 minimize\n4 key down pause\n4 key up pause\n6 char p\n";
    // Nine skips, on frames 8 to 16: eight go from level 1 to level 9 and the ninth finishes the
    // game, well before the checks from frame 20 on.
    for (int frame = 8; frame < 8 + 9; ++frame) script += std::to_string(frame) + " char n\n";
    script += "20 focus out\n21 key down pause\n21 key up pause\n";
    const ReplayRun run = RunReplay(root, {"--frames", "22"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Play starts only on frame 6, so these frames are all on the title screen, where focus loss,
    // minimising and the pause key are tried in turn.
    for (int frame : {2, 3, 4, 5}) EXPECT_EQ(At(run, frame)["paused"], "false") << frame;
    ASSERT_EQ(At(run, 20)["state"], "complete");
    EXPECT_EQ(At(run, 20)["paused"], "false");
    EXPECT_EQ(At(run, 22)["paused"], "false");
}

TEST(Pause, AutopauseOffInTheSettingsKeepsPlayingWithoutFocus) {
    ShellRoot shell("pause-off");
    // An ofstream does not make missing folders and fails without a word, so without this line the
    // run would start from the defaults, with autopause on.
    fs::create_directories(shell.config);
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the run starts.
    std::ofstream(shell.config / "settings.ini") << "autopause=0\n";
    const ReplayRun run = shell.Run("2 char p\n5 focus out\n6 minimize\n", 10);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 10)["paused"], "false");
}

struct VolumeCase {
    const char* name;
    // Split at spaces, so the words must be key names the script's "key down" understands.
    const char* keys;  // key names pressed one a frame from frame 2
    int volume;
    bool muted;
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class VolumeKeys : public testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeKeys, MoveTheMasterVolume) {
    GameRoot root(std::string("volume-") + GetParam().name);
    std::istringstream keys(GetParam().keys);
    std::string script;
    int frame = 2;
    // The loop leaves `frame` one past the last key. For "minus m plus" the keys fall on frames 2,
    // 3 and 4, `frame` ends at 5, and the run lasts 6 frames.
    for (std::string key; keys >> key; ++frame)
        script += std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame) + " key up " + key + "\n";
    const ReplayRun run = RunReplay(root, {"--frames", std::to_string(frame + 1)}, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Frame 1 comes before the first key, so this fixes the starting point the expected volumes
    // are counted from.
    EXPECT_EQ(At(run, 1).Int("volume"), 100);
    EXPECT_EQ(run.final.Int("volume"), GetParam().volume);
    EXPECT_EQ(run.final["muted"], GetParam().muted ? "true" : "false");
}

// A step is 10. "down_to_silence" presses minus twelve times: ten reach 0 and two more must not go
// below it. "a_step_unmutes" goes from 100 to 90, mutes, then one plus both unmutes and returns to
// 100.
INSTANTIATE_TEST_SUITE_P(Cases, VolumeKeys,
                         testing::Values(VolumeCase{"three_down", "minus minus minus", 70, false},
                                         VolumeCase{"up_at_the_top", "plus plus", 100, false},
                                         VolumeCase{"down_to_silence",
                                                    "minus minus minus minus minus minus minus minus "
                                                    "minus minus minus minus",
                                                    0, false},
                                         VolumeCase{"mute", "m", 100, true},
                                         VolumeCase{"mute_and_back", "m m", 100, false},
                                         VolumeCase{"a_step_unmutes", "minus m plus", 100, false}),
                         CaseName());

TEST(SavedFiles, SettingsAndProgressCarryToTheNextRun) {
    ShellRoot shell("saved-carry");
    std::string first =
        "2 key down alt\n2 key down return\n2 key up return\n2 key up alt\n"  // fullscreen
        "4 char p\n6 char n\n7 char n\n8 char n\n"                            // level 4
        "10 key down escape\n10 key up escape\n";
    // Six presses on frames 12 to 17 take the volume from 100 to 40. No release is sent between
    // them, so a repeated "key down" has to count as a step.
    for (int frame = 12; frame < 18; ++frame) first += std::to_string(frame) + " key down minus\n";
    const ReplayRun one = shell.Run(first, 20);
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    ASSERT_EQ(At(one, 8).Int("level"), 4);
    EXPECT_EQ(one.final.Int("volume"), 40);
    // Kept whole, to be compared with the file after the second run.
    const std::string settings = ReadWholeFile(shell.config / "settings.ini");
    EXPECT_NE(settings.find("fullscreen=1\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("volume=40\n"), std::string::npos) << settings;
    EXPECT_NE(ReadWholeFile(shell.config / "progress.ini").find("level=4\n"), std::string::npos);

    // The same ShellRoot, so the same config folder: the second run knows of the first only
    // through the saved files.
    const ReplayRun two = shell.Run("3 char c\n", 5);
    ASSERT_EQ(two.exitCode, 0) << two.errors;
    EXPECT_EQ(At(two, 1).Int("volume"), 40);
    // Frame 2 is still the menu: a saved level is offered but not entered until "c" on frame 3.
    EXPECT_EQ(At(two, 2)["state"], "menu");
    EXPECT_EQ(At(two, 3)["state"], "game");
    EXPECT_EQ(At(two, 3).Int("level"), 4);
    EXPECT_EQ(At(two, 3)["name"], "Test Level 4");
    EXPECT_EQ(ReadWholeFile(shell.config / "settings.ini"), settings) << "nothing changed, nothing written";
}

TEST(SavedFiles, ClosingTheWindowInPlayRemembersTheLevel) {
    ShellRoot shell("saved-close");
    // No Esc comes before the close, so the level must be saved without going through the menu.
    // Two skips from level 1 give level 3.
    const ReplayRun run = shell.Run("2 char p\n4 char n\n5 char n\n7 close\n", 20);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.final.Int("level"), 3);
    EXPECT_NE(ReadWholeFile(shell.config / "progress.ini").find("level=3\n"), std::string::npos);
}

TEST(SavedFiles, FinishingTheLastLevelClearsProgress) {
    ShellRoot shell("saved-finish");
    fs::create_directories(shell.config);
    // Starting from a saved level 9 makes one skip enough to finish the game.
    std::ofstream(shell.config / "progress.ini") << "level=9\n";
    const ReplayRun run = shell.Run("2 char c\n4 char n\n", 6);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2).Int("level"), 9);
    EXPECT_EQ(At(run, 4)["state"], "complete");
    // Only the old level has to be gone; what else the file may hold is left open. The next run
    // checks what matters to the player, that "c" has nothing to continue.
    EXPECT_EQ(ReadWholeFile(shell.config / "progress.ini").find("level=9"), std::string::npos);
    const ReplayRun next = shell.Run("2 char c\n", 3);
    EXPECT_EQ(At(next, 2)["state"], "menu") << "no progress: 'c' does nothing";
}

// "p" on frame 2 and a skip on each of frames 4 to 11: level 9 is in play from frame 11.
std::string PlayToLevelNine() {
    std::string script = "2 char p\n";
    for (int frame = 4; frame < 4 + 8; ++frame) script += std::to_string(frame) + " char n\n";
    return script;
}

// Skipping the last level and leaving at once, before the completion screen comes: the game was
// finished, so neither this run nor the next offers to continue, and the next one reads the file.
TEST(SavedFiles, LeavingAsTheLastLevelIsSkippedLeavesNothingToContinue) {
    // The second variant skips twice within frame 13, so a skip arrives when the last level is
    // already done.
    for (const std::string skips : {"13 char n\n", "13 char n\n13 char n\n"}) {
        SCOPED_TRACE(skips);
        ShellRoot shell("saved-skip-last");
        const ReplayRun run =
            shell.Run(PlayToLevelNine() + skips + "13 key down escape\n13 key up escape\n15 char c\n", 16);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // Frame 12 shows level 9 in play, so the skip on frame 13 is the one that finishes the
        // game.
        ASSERT_EQ(At(run, 12).Int("level"), 9);
        ASSERT_EQ(At(run, 14)["state"], "menu");
        EXPECT_EQ(At(run, 16)["state"], "menu") << "'c' continued a finished game";
        const ReplayRun next = shell.Run("2 char c\n", 3);
        // A level counted on to 10 would be refused by ParseProgress, so the file left behind must
        // not give the next run anything to complain about.
        EXPECT_EQ(CountLines(next.errors, "progress.ini"), 0) << next.errors;
        EXPECT_EQ(At(next, 2)["state"], "menu") << "no progress: 'c' does nothing";
    }
}

// Progress is written as a level is reached, not only when play is left: a game killed in play
// (here the run simply ends in play) still continues there.
TEST(SavedFiles, AReachedLevelIsSavedWhilePlayGoesOn) {
    ShellRoot shell("saved-reached");
    const ReplayRun run = shell.Run("2 char p\n4 char n\n5 char n\n", 8);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Makes sure the run did end in play; had it gone back to the menu, the file could have been
    // written on leaving.
    ASSERT_EQ(run.final["state"], "game");
    EXPECT_NE(ReadWholeFile(shell.config / "progress.ini").find("level=3\n"), std::string::npos);
}

// "p" starts level 1 whatever was saved; leaving it at once keeps the saved level for "c".
TEST(SavedFiles, LeavingLevelOneKeepsProgressFurtherOn) {
    ShellRoot shell("saved-level-one");
    fs::create_directories(shell.config);
    std::ofstream(shell.config / "progress.ini") << "level=7\n";
    const ReplayRun run = shell.Run("2 char p\n4 key down escape\n4 key up escape\n6 char c\n", 7);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Level 7 must be on offer within the same run, and the file must still hold it for the next
    // one.
    EXPECT_EQ(At(run, 6).Int("level"), 7);
    EXPECT_NE(ReadWholeFile(shell.config / "progress.ini").find("level=7\n"), std::string::npos);
}

// Two skips or a skip and a restart in the frame the last level is left: the level stays the
// last one done, and nothing loads a level that is not there.
TEST(SavedFiles, KeysAfterTheLastSkipInTheSameFrameChangeNothing) {
    for (const std::string after : {"13 char n\n13 char n\n", "13 char n\n13 char r\n"}) {
        SCOPED_TRACE(after);
        ShellRoot shell("saved-after-last");
        const ReplayRun run = shell.Run(PlayToLevelNine() + after, 15);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(At(run, 14)["state"], "complete");
        // Level 10 is what plain counting would ask for after a second skip on level 9, so no
        // error line may name it.
        EXPECT_EQ(CountLines(run.errors, "level10"), 0) << run.errors;
    }
}

struct ClassicCase {
    const char* name;
    // The word "CONFIG" stands for the config folder, whose path is not known until the test has
    // made its ShellRoot.
    std::vector<std::string> options;  // besides --frames
    const char* settings;              // settings.ini written beforehand; null for none
};
void PrintTo(const ClassicCase& c, std::ostream* os) { *os << c.name; }

class ClassicPlay : public testing::TestWithParam<ClassicCase> {};

// Classic play, however it is chosen, has none of the comforts: losing focus does not pause, the
// level reached is not saved, and a saved level is not offered.
TEST_P(ClassicPlay, HasNoneOfTheComforts) {
    ShellRoot shell(std::string("classic-") + GetParam().name);
    fs::create_directories(shell.config);
    std::ofstream(shell.config / "progress.ini") << "level=5\n";
    // A null must not reach the stream, so the file is written only for the case that has
    // settings.
    if (GetParam().settings) std::ofstream(shell.config / "settings.ini") << GetParam().settings;
    std::vector<std::string> options = {"--frames", "12"};
    for (const std::string& option : GetParam().options)
        options.push_back(option == "CONFIG" ? shell.config.string() : option);
    // Calls RunReplay directly because shell.Run always adds --config-dir, which the first case
    // has to leave out.
    const ReplayRun run = RunReplay(shell.root, options, "2 char c\n4 char p\n6 char n\n8 focus out\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "menu") << "'c' continued in classic play";
    EXPECT_EQ(At(run, 6).Int("level"), 2);
    EXPECT_EQ(At(run, 10)["paused"], "false");
    // Level 2 was reached in this run, yet the file still holds the 5 written beforehand.
    EXPECT_NE(ReadWholeFile(shell.config / "progress.ini").find("level=5\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassicPlay,
                         testing::Values(ClassicCase{"WithoutConfigDir", {}, nullptr},
                                         ClassicCase{"ClassicOption", {"--config-dir", "CONFIG", "--classic"}, nullptr},
                                         ClassicCase{"ClassicSetting", {"--config-dir", "CONFIG"}, "classic=1\n"}),
                         CaseName());

TEST(SavedFiles, TheWindowSizeIsRemembered) {
    ShellRoot shell("saved-size");
    const ReplayRun run = shell.Run("2 resize 800 600\n", 4);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(ReadWholeFile(shell.config / "settings.ini").find("window=800x600\n"), std::string::npos);
    // A size below the smallest the game allows is remembered as the smallest, and reads back cleanly.
    shell.Run("2 resize 300 200\n", 4);
    // Both sides are raised to the minimum: 300 to 512 and 200 to 384.
    EXPECT_NE(ReadWholeFile(shell.config / "settings.ini").find("window=512x384\n"), std::string::npos);
    const ReplayRun next = shell.Run("", 2);
    // The parser refuses a whole file for a window below the minimum, so saving 300x200 as it came
    // would have cost the next run all its settings.
    EXPECT_EQ(CountLines(next.errors, "settings.ini"), 0) << next.errors;
}

struct DamagedCase {
    const char* name;
    // A std::string and not a char pointer: the binary case starts with a zero byte, which would
    // end a C string at once.
    std::string content;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSettingsFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSettingsFile, GivesTheDefaultsOneWarningAndIsReplacedOnTheNextChange) {
    ShellRoot shell(std::string("damaged-") + GetParam().name);
    fs::create_directories(shell.config);
    // Binary mode keeps the bytes as given, with no line end translation on platforms that do it.
    std::ofstream(shell.config / "settings.ini", std::ios::binary) << GetParam().content;
    const ReplayRun run = shell.Run("3 key down minus\n3 key up minus\n", 5);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 1).Int("volume"), 100);
    // The "corrupt" case has a good "muted=1" line after the bad one, and it must not take effect
    // either.
    EXPECT_EQ(At(run, 1)["muted"], "false");
    // Exactly one line: the warning must appear, and saving over the damaged file later must not
    // add another that names it.
    EXPECT_EQ(CountLines(run.errors, "settings.ini"), 1) << run.errors;
    // One step down from the default 100. The new file can only be found here if the damaged one
    // did not block the save.
    EXPECT_NE(ReadWholeFile(shell.config / "settings.ini").find("volume=90\n"), std::string::npos);
}

std::string Binary() {
    std::string bytes;
    // 37 is odd, so the low byte of i * 37 runs through all 256 values before repeating; 512 steps
    // give each value twice, zero included.
    for (int i = 0; i < 512; ++i) bytes += static_cast<char>((i * 37) & 0xFF);
    return bytes;
}

// The ten megabytes are a single line of '#', which in a short file would pass as a comment, so
// the warning expected here has to come from its size.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettingsFile,
                         testing::Values(DamagedCase{"corrupt", "volume=loud\nmuted=1\n"},
                                         DamagedCase{"truncated", "fullscreen=1\nwindow=800x\n"},
                                         DamagedCase{"ten_megabytes", std::string(10 << 20, '#')},
                                         DamagedCase{"binary", Binary()}),
                         CaseName());

TEST(SavedFiles, AFolderThatCannotBeWrittenLeavesTheGamePlayingWithOneWarning) {
    GameRoot root("saved-unwritable");
    root.AddTestLevels();
    // A folder below a plain file cannot be made, whoever runs the test (root ignores permissions).
    std::ofstream(root.Path() / "blocker") << "not a folder\n";
    // Gives several reasons to save: a volume step, a level entered and left, and a mute. The
    // single warning expected below therefore covers repeated failures.
    const std::string script = "2 key down minus\n2 key up minus\n4 char p\n6 key down escape\n8 key down m\n";
    const ReplayRun run =
        RunReplay(root, {"--frames", "10", "--config-dir", (root.Path() / "blocker" / "config").string()}, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 4)["state"], "game");
    // The mute comes on frame 8, after earlier saves could not be made, so the keys still work
    // then.
    EXPECT_EQ(run.final["muted"], "true");
    EXPECT_EQ(CountLines(run.errors, "cannot write"), 1) << run.errors;
}

TEST(SavedFiles, WithoutConfigDirTheHarnessWritesNothing) {
    GameRoot root("saved-none");
    root.AddTestLevels();
    const fs::path home = root.Path() / "home";
    fs::create_directories(home);
    // Points the usual places for a user's files below `home`, so a write to any of them would
    // show up there.
    const ScopedEnvironment homeVar("HOME", home), config("XDG_CONFIG_HOME", home / "config"),
        data("XDG_DATA_HOME", home / "data");
    const ReplayRun run =
        RunReplay(root, {"--frames", "12"}, "2 key down minus\n4 char p\n6 char n\n8 char n\n10 key down escape\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Shows that the keys did act: there was a changed volume to save, and still nothing may be
    // written.
    EXPECT_EQ(run.final.Int("volume"), 90);
    // A folder counts as an entry too, so even making an empty config or data folder would fail
    // this.
    EXPECT_TRUE(fs::is_empty(home)) << "the harness wrote into the home folder";
}

}  // namespace
