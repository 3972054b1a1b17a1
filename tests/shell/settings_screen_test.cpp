// The settings screen end to end: O on the title opens it, its lines change the saved settings,
// it lets classic play be left, and a muted game keeps a mark in the corner.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/png_compare.h"
#include "tests/support/shell_root.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

// Each key named pressed and released, one a frame from `frame` on.
std::string Presses(int frame, const std::string& keys) {
    std::istringstream names(keys);
    std::string script;
    for (std::string key; names >> key; ++frame)
        script += std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame) + " key up " + key + "\n";
    return script;
}

struct OpeningCase {
    const char* name;
    bool fresh;  // with --config-dir; without it the harness plays classic
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class SettingsScreenOpening : public testing::TestWithParam<OpeningCase> {};

// Classic play too: the screen is the only way back out of it from inside the game.
TEST_P(SettingsScreenOpening, TakesOOnTheTitleAndEscGoesBackWithoutQuitting) {
    ShellRoot shell(std::string("settings-open-") + GetParam().name);
    const std::string script = Presses(2, "o") + "3 char p\n" + Presses(4, "escape") + "6 char p\n" + Presses(8, "o");
    std::vector<std::string> args = {"--frames", "9"};
    if (GetParam().fresh) args.insert(args.end(), {"--config-dir", shell.config.string()});
    const ReplayRun run = RunReplay(shell.root, args, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.frames.size(), 9u) << "Esc on the settings screen must not quit";
    EXPECT_EQ(At(run, 1)["state"], "menu");
    EXPECT_EQ(At(run, 2)["state"], "settings");
    EXPECT_EQ(At(run, 3)["state"], "settings") << "the title must not see the keys";
    EXPECT_EQ(At(run, 4)["state"], "menu");
    EXPECT_EQ(At(run, 6)["state"], "game");
    EXPECT_EQ(At(run, 8)["state"], "game") << "the screen opens on the title only";
}

// A held O opens the screen once; its repeats, and the characters the key types, change nothing.
TEST(SettingsScreen, AHeldOOpensItOnceAndASecondPressCloses) {
    ShellRoot shell("settings-held-o");
    const ReplayRun run =
        shell.Run("2 key down o\n2 char o\n3 key down o\n3 char o\n4 key up o\n6 key down o\n6 char o\n", 7);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "settings");
    EXPECT_EQ(At(run, 4)["state"], "settings");
    EXPECT_EQ(At(run, 6)["state"], "menu");
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsScreenOpening,
                         testing::Values(OpeningCase{"fresh", true}, OpeningCase{"classic", false}), CaseName());

struct LineCase {
    const char* name;
    const char* keys;   // pressed after O
    const char* saved;  // the line settings.ini then holds
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SettingsScreenLine : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsScreenLine, ChangesItsSettingAndTheFileKeepsIt) {
    ShellRoot shell(std::string("settings-line-") + GetParam().name);
    const ReplayRun run = shell.Run(Presses(2, "o " + std::string(GetParam().keys)), 40);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.final["state"], "settings");
    const std::string settings = ReadWholeFile(shell.config / "settings.ini");
    EXPECT_NE(settings.find(std::string("\n") + GetParam().saved + "\n"), std::string::npos) << settings;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsScreenLine,
    testing::Values(LineCase{"master volume", "left left", "volume=80"},
                    LineCase{"music volume", "down left left left", "music=70"},
                    LineCase{"effects volume stops at 0",
                             "down down left left left left left left left left left left left", "effects=0"},
                    LineCase{"volume stops at 100", "left right right", "volume=100"},
                    LineCase{"mute", "down down down return", "muted=1"},
                    LineCase{"fullscreen", "down down down down right", "fullscreen=1"},
                    LineCase{"auto-pause", "down down down down down left", "autopause=0"},
                    LineCase{"heads-up line from the bottom up", "up up up up return", "hud=0"},
                    LineCase{"colour marks", "up up up right", "marks=1"}, LineCase{"ghost", "up up left", "ghost=0"},
                    LineCase{"classic", "up return", "classic=1"},
                    LineCase{"a volume step unmutes", "down down down return up up up left", "muted=0"}),
    CaseName());

// Turned on in the file, classic offers no continue line; turned off on the screen, it does at once.
TEST(SettingsScreen, TurnsClassicPlayOff) {
    ShellRoot shell("settings-classic-off");
    fs::create_directories(shell.config);
    std::ofstream(shell.config / "settings.ini") << "classic=1\n";
    std::ofstream(shell.config / "progress.ini") << "level=3\n";
    const ReplayRun run = shell.Run("2 char c\n" + Presses(3, "o up left o") + "8 char c\n", 9);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "menu") << "classic play continues nothing";
    EXPECT_EQ(At(run, 6)["state"], "menu");
    EXPECT_EQ(At(run, 8)["state"], "game");
    EXPECT_EQ(At(run, 8).Int("level"), 3);
    EXPECT_NE(ReadWholeFile(shell.config / "settings.ini").find("\nclassic=0\n"), std::string::npos);
}

struct MuteMarkCase {
    const char* name;
    bool fresh;
    bool shown;
};
void PrintTo(const MuteMarkCase& c, std::ostream* os) { *os << c.name; }

class MuteMark : public testing::TestWithParam<MuteMarkCase> {};

// The title at frame 100, long after the readout has gone, muted and not: the pictures differ only
// where the mark is, in the bottom right corner.
TEST_P(MuteMark, StaysInTheCornerWhileMuted) {
    Picture pictures[2];
    for (int muted = 0; muted < 2; ++muted) {
        ShellRoot shell(std::string("mute-mark-") + GetParam().name + (muted ? "-muted" : "-not"));
        const fs::path shot = shell.root.Path() / "shot.png";
        std::vector<std::string> args = {"--seed", "5", "--frames", "100", "--shot", "100:" + shot.string()};
        if (GetParam().fresh) args.insert(args.end(), {"--config-dir", shell.config.string()});
        const ReplayRun run = RunReplay(shell.root, args, muted ? Presses(2, "m") : "");
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        pictures[muted] = LoadPicture(shot.string());
        ASSERT_TRUE(pictures[muted].Valid());
    }
    long corner = 0, elsewhere = 0;
    for (int y = 0; y < pictures[0].height; ++y) {
        for (int x = 0; x < pictures[0].width; ++x) {
            const size_t at = static_cast<size_t>(y * pictures[0].width + x);
            if (pictures[0].pixels[at] == pictures[1].pixels[at]) continue;
            ++(x >= 960 && y >= 700 ? corner : elsewhere);
        }
    }
    EXPECT_EQ(elsewhere, 0);
    if (GetParam().shown) {
        EXPECT_GT(corner, 100);
    } else {
        EXPECT_EQ(corner, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MuteMark,
                         testing::Values(MuteMarkCase{"fresh", true, true}, MuteMarkCase{"classic", false, false}),
                         CaseName());

}  // namespace
