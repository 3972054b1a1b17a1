// The game survives what a player's machine can throw at it: lost devices, missing and broken data,
// and being closed at any moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/support/png_compare.h"
#include "tests/support/replay_runner.h"

namespace fs = std::filesystem;

namespace {

// Title, play level 1, Esc back, Esc out: every screen the game has, ending with exit code 0.
const char* const VisitEveryScreen =
    "3 char p\n"
    "10 key down up\n"
    "40 key up up\n"
    "50 key down escape\n50 key up escape\n"
    "60 key down escape\n60 key up escape\n";

// Checks a run of the script above. The second Esc arrives on frame 60 and ends the program before
// that frame runs, which leaves 59 reports. Index 1 is frame 2, before the 'p'; index 3 is frame
// 4, in play; index 50 is frame 51, after the first Esc.
void ExpectVisitsEveryScreen(const ReplayRun& run, const std::string& what) {
    EXPECT_EQ(run.exitCode, 0) << what << "\n" << run.errors;
    // A failed ASSERT leaves only this helper, not the calling test. It guards the indexing below
    // and lets a caller that loops go on to its next case.
    ASSERT_EQ(run.frames.size(), 59u) << what;
    EXPECT_EQ(run.frames[1]["state"], "menu") << what;
    EXPECT_EQ(run.frames[3]["state"], "game") << what;
    EXPECT_EQ(run.frames[50]["state"], "menu") << what;
}

TEST(DeviceLoss, GraphicsComeBackIdenticalOnEveryScreen) {
    GameRoot root("device-loss");
    root.AddTestLevels();
    // The title's and the completion screen's backdrops stand still, so frames before and after the loss
    // must match exactly; in play the ship sits still on its start until the script moves it.
    const struct {
        const char* screen;
        // In the completion script the first eight 'n' lead from level 1 to level 9 and the ninth
        // to the completion screen, all within frame 4.
        const char* script;
    } screens[] = {{"title", ""},
                   {"play", "2 char p\n"},
                   {"completion",
                    "2 char p\n4 char n\n4 char n\n4 char n\n"
                    "4 char n\n4 char n\n4 char n\n4 char n\n"
                    "4 char n\n4 char n\n"}};
    for (const auto& screen : screens) {
        // The names are reused for each screen, so every run has to write its own pictures before
        // they are loaded.
        const fs::path before = root.Path() / "before.png", after = root.Path() / "after.png",
                       lost = root.Path() / "lost.png";
        // Frame 199 is the last picture before the loss and frame 240 leaves forty frames to
        // recover. The picture of frame 200 is requested to exercise a screenshot at the loss
        // itself; it is not compared.
        const ReplayRun run =
            RunReplay(root,
                      {"--seed", "9", "--frames", "240", "--lose-device", "200", "--shot", "199:" + before.string(),
                       "--shot", "200:" + lost.string(), "--shot", "240:" + after.string()},
                      screen.script);
        ASSERT_EQ(run.exitCode, 0) << screen.screen << run.errors;
        ASSERT_EQ(run.frames.size(), 240u);
        EXPECT_NE(run.frames[230]["state"], "none");
        // Both pictures must load before they are compared, so that a missing file cannot pass for
        // a match.
        const Picture a = LoadPicture(before.string()), b = LoadPicture(after.string());
        ASSERT_TRUE(a.Valid() && b.Valid()) << screen.screen;
        // Nothing on these screens moves, so no pixel may differ.
        EXPECT_EQ(CountDifferentPixels(a, b, 0), 0) << screen.screen;
    }
}

TEST(DeviceLoss, TheGameKeepsRunningWhileNothingIsDrawn) {
    GameRoot root("device-loss-time");
    root.AddLevel(1, "Name=Empty\n");
    // The empty level completes three seconds after it starts, seen or not.
    const ReplayRun run =
        RunReplay(root, {"--seed", "1", "--dt", "0.02", "--frames", "200", "--lose-device", "10"}, "2 char p\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Play starts on frame 2, so level 1 ends near frame 152, long after the loss at 10. Level 2
    // has no file and counts as empty too, but its own 150 frames would end near 302, so the run
    // stops while still on it.
    EXPECT_EQ(run.frames.back().Int("level"), 2);
}

// Writes `bytes` over a copy of a data file of the root.
void Corrupt(const fs::path& file, const std::string& bytes) {
    // Truncating drops whatever the new bytes do not cover, and binary mode keeps them unchanged.
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // game starts.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Paths are returned relative to the root, so a name found in one root can be applied to another.
// All three folders must exist, as the iterator throws on a missing one.
std::vector<fs::path> DataFiles(const GameRoot& root) {
    std::vector<fs::path> files;
    for (const char* folder : {"data", "images", "sounds"})
        for (const auto& entry : fs::recursive_directory_iterator(root.Path() / folder))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root.Path()));
    return files;
}

// No levels are added either, so the script's level 1 is an empty one.
TEST(BrokenData, AnEmptyRootStillShowsTheTitleAndPlays) {
    GameRoot root("nothing");
    fs::remove_all(root.Path() / "images");
    fs::remove_all(root.Path() / "sounds");
    ExpectVisitsEveryScreen(RunReplay(root, {"--seed", "3"}, VisitEveryScreen), "empty root");
}

// The autopilot "wins" a level without a file in three seconds: a run that found no level file at all
// proves nothing and must not pass for one that did. A run with some levels missing still counts.
TEST(BrokenData, TheAutopilotFailsARunThatFoundNoLevelFile) {
    const struct {
        const char* what;
        std::vector<int> levels;
        int exitCode;
    } roots[] = {{"no level file", {}, 1}, {"level 2 only", {2}, 0}};
    for (const auto& r : roots) {
        GameRoot root("pilot-without-levels");
        for (int level : r.levels) root.AddLevel(level, "Name=Lonely\nPlayer=500,400\n");
        // 200 frames of 0.05 s are ten seconds, and an empty level takes three, so the autopilot
        // passes level 1 in both roots. Only the exit code and the message tell them apart.
        const ReplayRun run = RunReplay(root, {"--seed", "2", "--dt", "0.05", "--frames", "200", "--autopilot"});
        EXPECT_EQ(run.exitCode, r.exitCode) << r.what << "\n" << run.errors;
        ASSERT_EQ(run.frames.size(), 200u) << r.what;
        EXPECT_GE(run.final.Int("level"), 2) << r.what << ": the autopilot got past level 1";
        const bool told = run.errors.find("tetherlink-replay: no level file found") != std::string::npos;
        // The message must appear exactly when the run fails: a root with just level 2 must not
        // trigger it.
        EXPECT_EQ(told, r.exitCode == 1) << r.what << "\n" << run.errors;
    }
}

TEST(BrokenData, EachFileMissingTruncatedOrGarbage) {
    // Only listed and read, never damaged, so it supplies the original bytes for every case.
    GameRoot pristine("pristine");
    pristine.AddTestLevels();
    int cases = 0;
    for (const fs::path& file : DataFiles(pristine)) {
        const std::string original = [&] {
            std::ifstream in(pristine.Path() / file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        // Each entry damages one file in its own way. A 300-byte file is cut to 100 bytes as
        // "truncated" and to 60 as "header only", while "random bytes" keeps its length, so a
        // check on size alone would not notice.
        const struct {
            const char* how;
            std::function<void(const fs::path&)> damage;
        } damages[] = {
            {"missing", [](const fs::path& f) { fs::remove(f); }},
            {"truncated", [&](const fs::path& f) { Corrupt(f, original.substr(0, original.size() / 3)); }},
            {"header only",
             [&](const fs::path& f) { Corrupt(f, original.substr(0, std::min<size_t>(60, original.size()))); }},
            {"random bytes", [&](const fs::path& f) { Corrupt(f, RandomBytes(original.size(), 7)); }},
        };
        for (const auto& damage : damages) {
            // A new root for each case keeps damage from adding up: exactly one file is bad in
            // each run.
            GameRoot root("damaged");
            root.AddTestLevels();
            damage.damage(root.Path() / file);
            ExpectVisitsEveryScreen(RunReplay(root, {"--seed", "3"}, VisitEveryScreen),
                                    file.string() + " " + damage.how);
            ++cases;
        }
    }
    RecordProperty("cases", cases);
}

TEST(BrokenData, LevelNamesWithoutGlyphsLongOrEmptyAreDrawnWithoutHarm) {
    // Control bytes, bytes above 0x7F, a very long name, an empty one, and names made of
    // characters such as '=' and ',' that the level format itself uses.
    const std::string names[] = {std::string("Tab\there\x01\x7f\xff\xc3\xa9 <>^{|}~`"), std::string(100000, 'W'), "",
                                 "&&&&", "=,=,="};
    for (const std::string& name : names) {
        GameRoot root("names");
        root.AddLevel(1, "Name=" + name + "\nPlanet=200,200,0\nPlanet=800,500,0\nPlayer=500,400\n");
        const fs::path shot = root.Path() / "name.png";
        const ReplayRun run =
            RunReplay(root, {"--seed", "8", "--frames", "20", "--shot", "10:" + shot.string()}, "2 char p\n");
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.frames.size(), 20u);
        // Index 10 is frame 11, just after the picture, with the level in play since frame 2.
        EXPECT_EQ(run.frames[10]["state"], "game");
        // Asks only for a readable picture; what the name looks like in it is not compared.
        EXPECT_TRUE(LoadPicture(shot.string()).Valid());
    }
}

TEST(Shutdown, ClosingTheWindowEndsCleanlyFromEveryScreen) {
    GameRoot root("close");
    root.AddTestLevels();
    // The screen's name is also the state expected in the last report.
    const struct {
        const char* screen;
        const char* script;
    } screens[] = {{"menu", "5 close\n"},
                   {"game", "2 char p\n5 close\n"},
                   {"complete",
                    "2 char p\n3 char n\n3 char n\n3 char n\n3 char n\n3 char n\n3 char n\n3 char n\n"
                    "3 char n\n3 char n\n5 close\n"}};
    for (const auto& screen : screens) {
        const ReplayRun run = RunReplay(root, {"--seed", "5", "--frames", "100"}, screen.script);
        EXPECT_EQ(run.exitCode, 0) << screen.screen << run.errors;
        // The close event comes before frame 5 runs, so four frames are reported.
        ASSERT_EQ(run.frames.size(), 4u) << screen.screen;
        EXPECT_EQ(run.frames.back()["state"], screen.screen);
        EXPECT_EQ(run.final["quit"], "true");
    }
}

}  // namespace
