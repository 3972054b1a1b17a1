// The harness under what a hostile machine or user can set up: special files in place of data,
// floods of script events, full disks, signals, and numbers it cannot serve. It never hangs, never
// takes all memory, and never reports work it did not do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/case_names.h"
#include "tests/support/replay_runner.h"
#include "tests/support/special_file.h"

namespace fs = std::filesystem;

namespace {

// A safety net only: before the regular-file rule a FIFO blocked the start for ever.
const ReplayLaunch WithinAMinute{"timeout -s KILL 60", ""};
constexpr int KilledByTimeout = 137;

// Title, then level 1 in play at frame 3, then back to the title and out.
const char* const PlayAndQuit =
    "2 char p\n"
    "30 key down escape\n30 key up escape\n"
    "40 key down escape\n40 key up escape\n";

struct SpecialFileCase {
    const char* name;
    const char* file;  // under the game's root
    const char* kind;  // "zero", "urandom", "fifo", "folder" or "huge"
};

void PrintTo(const SpecialFileCase& c, std::ostream* os) { *os << c.name; }

class SpecialFile : public testing::TestWithParam<SpecialFileCase> {};

TEST_P(SpecialFile, CountsAsMissing) {
    const SpecialFileCase& c = GetParam();
    GameRoot root("special");
    root.AddTestLevels();
    ASSERT_TRUE(testing_support::MakeSpecialFile(root.Path() / c.file, c.kind));
    const ReplayRun run = RunReplay(root, {"--seed", "3"}, PlayAndQuit, WithinAMinute);
    ASSERT_NE(run.exitCode, KilledByTimeout) << c.file << " (" << c.kind << ") held the game for a minute";
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.frames.size(), 39u);
    EXPECT_EQ(run.frames[3]["state"], "game");
    EXPECT_EQ(run.frames[35]["state"], "menu");
    // A level that cannot be read is empty, as a missing one.
    if (fs::path(c.file).extension() == ".txt") {
        EXPECT_EQ(run.frames[3].Int("planets"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, SpecialFile,
                         testing::Values(SpecialFileCase{"LevelIsDevZero", "data/level1.txt", "zero"},
                                         SpecialFileCase{"LevelIsDevUrandom", "data/level1.txt", "urandom"},
                                         SpecialFileCase{"LevelIsFifo", "data/level1.txt", "fifo"},
                                         SpecialFileCase{"LevelIsFolder", "data/level1.txt", "folder"},
                                         SpecialFileCase{"LevelIsOverOneMegabyte", "data/level1.txt", "huge"},
                                         SpecialFileCase{"MusicIsFifo", "sounds/gameloop.ogg", "fifo"},
                                         SpecialFileCase{"MusicIsDevZero", "sounds/gameloop.ogg", "zero"},
                                         SpecialFileCase{"EffectIsFifo", "sounds/pickup-cable.wav", "fifo"},
                                         SpecialFileCase{"EffectIsDevUrandom", "sounds/pickup-cable.wav", "urandom"},
                                         SpecialFileCase{"ImageIsFifo", "images/units.png", "fifo"},
                                         SpecialFileCase{"ImageIsDevZero", "images/planets.png", "zero"}),
                         CaseName());

std::string Repeated(const std::string& lines, int times) {
    std::string text;
    text.reserve(lines.size() * times);
    for (int i = 0; i < times; ++i) text += lines;
    return text;
}

// More events on one frame than SDL's queue holds (about 65 000): every one arrives, in order,
// before that frame.
TEST(EventFlood, EveryEventArrivesBeforeItsFrame) {
    GameRoot root("flood");
    root.AddTestLevels();
    const struct {
        const char* what;
        std::string script;
        std::function<void(const ReplayRun&)> expect;
    } floods[] = {
        {"40 000 presses and releases of Up leave it released",
         "2 char p\n" + Repeated("3 key down up\n3 key up up\n", 40000),
         [](const ReplayRun& run) { EXPECT_EQ(run.frames[30]["ship"], run.frames[2]["ship"]); }},
        {"the 'p' after 70 000 other characters starts the game", Repeated("2 char x\n", 70000) + "2 char p\n",
         [](const ReplayRun& run) { EXPECT_EQ(run.frames[2]["state"], "game"); }},
    };
    for (const auto& flood : floods) {
        const ReplayRun run = RunReplay(root, {"--seed", "4", "--frames", "31"}, flood.script);
        ASSERT_EQ(run.exitCode, 0) << flood.what << "\n" << run.errors;
        ASSERT_EQ(run.frames.size(), 31u) << flood.what;
        SCOPED_TRACE(flood.what);
        flood.expect(run);
    }
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    const char* script;
    const char* standardOutput;  // empty: the usual file
    int exitCode;
    const char* message;  // on standard error
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

// Work the harness cannot do, or did not do, is named on standard error with a non-zero exit:
// 2 for a command line or script refused before the run, 1 for output that went missing.
TEST_P(Refusal, NamesWhatWentWrongAndFails) {
    const RefusalCase& c = GetParam();
    GameRoot root("refusal");
    root.AddTestLevels();
    ReplayLaunch launch = WithinAMinute;
    launch.standardOutput = c.standardOutput;
    const ReplayRun run = RunReplay(root, c.args, c.script, launch);
    ASSERT_NE(run.exitCode, KilledByTimeout) << "the harness ran for a minute";
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    // Whatever the script or the command line held, no message can clear or retitle the terminal.
    EXPECT_TRUE(std::none_of(run.errors.begin(), run.errors.end(), [](char byte) {
        return (byte >= 0 && byte < 0x20 && byte != '\n') || byte == 0x7F;
    })) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, Refusal,
    testing::Values(
        RefusalCase{"ShotAtFrameZero", {"--frames", "5", "--shot", "0:a.png"}, "", "", 2, "with a frame from 1"},
        RefusalCase{"ShotPastTheLastFrame", {"--frames", "5", "--shot", "6:a.png"}, "", "", 2, "past the last frame"},
        RefusalCase{"ShotAfterTheGameQuit", {"--shot", "9:a.png"}, "3 close\n", "", 1, "not taken"},
        RefusalCase{"ReportOnAFullDisk", {"--frames", "5", "--report", "/dev/full"}, "", "", 1, "cannot write report"},
        RefusalCase{"StandardOutputOnAFullDisk", {"--frames", "5"}, "", "/dev/full", 1, "cannot write standard output"},
        RefusalCase{"FrameTimeZero", {"--frames", "5", "--dt", "0"}, "", "", 2, "bad value for --dt"},
        RefusalCase{"FrameTimeTooShortToTell", {"--frames", "5", "--dt", "1e-12"}, "", "", 2, "bad value for --dt"},
        RefusalCase{"FramesBeyondTheGamesCount", {"--frames", "99999999999"}, "", "", 2, "bad value for --frames"},
        RefusalCase{"ScriptFrameBeyondTheGamesCount", {"--frames", "5"}, "99999999999 char p\n", "", 2, ":1: "},
        RefusalCase{"ControlBytesInTheScript",
                    {"--frames", "5"},
                    "1 \x1b]0;owned\x07\x1b[2J\n",
                    "",
                    2,
                    "unknown event '\\x1b]0;owned\\x07\\x1b[2J'"},
        RefusalCase{"ControlBytesInAnOption", {"--\x1b[2J"}, "", "", 2, "unrecognized option '--\\x1b[2J'"},
        RefusalCase{"ScreenshotOntoADevice",
                    {"--frames", "5", "--shot", "1:/dev/full"},
                    "",
                    "",
                    1,
                    "cannot write screenshot /dev/full"},
        RefusalCase{"EmptyRootName", {"--root="}, "", "", 2, "bad value for --root: ''"},
        RefusalCase{"EmptyReportName", {"--frames", "5", "--report="}, "", "", 2, "bad value for --report: ''"},
        RefusalCase{"EmptyInputName", {"--frames", "5", "--input="}, "", "", 2, "bad value for --input: ''"},
        RefusalCase{
            "EmptyConfigFolderName", {"--frames", "5", "--config-dir="}, "", "", 2, "bad value for --config-dir: ''"}),
    CaseName());

struct ScriptFileCase {
    const char* name;
    const char* kind;  // as testing_support::MakeSpecialFile takes it, or "procmem" or "oversized"
    const char* reason;
};

void PrintTo(const ScriptFileCase& c, std::ostream* os) { *os << c.name; }

class ScriptFile : public testing::TestWithParam<ScriptFileCase> {};

// Only a regular file of a sane size is a script: a device never ends and fills the memory, a folder
// or a file that fails part-way is not an empty script.
TEST_P(ScriptFile, IsRefusedBeforeTheRun) {
    const ScriptFileCase& c = GetParam();
    GameRoot root("script-file");
    root.AddTestLevels();
    const fs::path script = root.Path() / "script.txt";
    const std::string kind = c.kind;
    if (kind == "procmem") {
        fs::create_symlink("/proc/self/mem", script);
    } else if (kind == "oversized") {
        std::ofstream(script) << "1 char p\n";
        fs::resize_file(script, (64u << 20) + 1);  // sparse: nothing is written
    } else {
        ASSERT_TRUE(testing_support::MakeSpecialFile(script, kind));
    }
    const ReplayRun run = RunReplay(root, {"--frames", "5", "--input", script.string()}, "", WithinAMinute);
    ASSERT_NE(run.exitCode, KilledByTimeout) << "the harness waited a minute on " << c.kind;
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_EQ(run.errors, "tetherlink-replay: cannot read input script " + script.string() + ": " + c.reason + "\n");
    EXPECT_TRUE(run.frames.empty());
}

INSTANTIATE_TEST_SUITE_P(Hostile, ScriptFile,
                         testing::Values(ScriptFileCase{"DevZero", "zero", "not a regular file"},
                                         ScriptFileCase{"Fifo", "fifo", "not a regular file"},
                                         ScriptFileCase{"Folder", "folder", "not a regular file"},
                                         ScriptFileCase{"ProcSelfMem", "procmem", "Input/output error"},
                                         ScriptFileCase{"OverSixtyFourMegabytes", "oversized", "larger than 64 MB"}),
                         CaseName());

// A disk that fills up part-way through a screenshot (here a file size limit): the run fails, and
// neither a truncated picture nor the temporary it was written to is left behind.
TEST(FullDisk, AScreenshotCutShortLeavesNoFile) {
    GameRoot root("full-disk");
    root.AddTestLevels();
    const fs::path shots = root.Path() / "shots";
    fs::create_directory(shots);
    // A few kilobytes: room for the report, not for a picture of the title.
    const ReplayLaunch smallLimit{"sh -c 'trap \"\" XFSZ; ulimit -f 16; exec \"$@\"' sh", ""};
    const ReplayRun run =
        RunReplay(root, {"--frames", "3", "--shot", "2:" + (shots / "title.png").string()}, "", smallLimit);
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("tetherlink-replay: cannot write screenshot " + (shots / "title.png").string() + ": "),
              std::string::npos)
        << run.errors;
    EXPECT_TRUE(fs::is_empty(shots)) << fs::directory_iterator(shots)->path();
    EXPECT_EQ(run.frames.size(), 3u);
}

// What the harness was given but will not use is said once, and the run still counts as done.
TEST(Warning, ScriptEventsPastTheLastFrameAreNamedOnce) {
    GameRoot root("warning");
    root.AddTestLevels();
    const ReplayRun run = RunReplay(root, {"--frames", "5"}, "2 char p\n9 char n\n12 char n\n12 close\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors,
              "tetherlink-replay: the script's events from frame 9 on are not delivered: the run ends after frame 5 "
              "(--frames)\n");
    EXPECT_EQ(run.frames.size(), 5u);
}

struct InterruptCase {
    const char* signal;
    int exitCode;
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << "SIG" << c.signal; }

class Interrupt : public testing::TestWithParam<InterruptCase> {};

// The signal comes once the first frame is reported; the run ends after the frame it came in.
TEST_P(Interrupt, EndsTheRunWithAMarkedLastLine) {
    GameRoot root("interrupt");
    root.AddTestLevels();
    const std::string report = (root.Path() / "report.jsonl").string();
    const std::string wrapper = std::string("sh -c '\"$@\" & harness=$!; tries=0; until [ -s ") + report +
                                " ] || [ $tries -ge 1200 ]; do sleep 0.05; tries=$((tries+1)); done; kill -" +
                                GetParam().signal + " $harness; wait $harness' sh";
    const ReplayRun run = RunReplay(root, {"--dt", "0.02", "--frames", "100000"}, "", {wrapper, ""});
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.errors;
    ASSERT_FALSE(run.frames.empty());
    EXPECT_LT(run.frames.back().Int("frame"), 100000);
    EXPECT_EQ(run.frames.back().fields.count("interrupted"), 1u) << "the report's last line is not marked";
    EXPECT_EQ(run.final.fields.count("interrupted"), 1u) << "the final line is not marked";
    EXPECT_EQ(run.final["frame"], run.frames.back()["frame"]);
}

INSTANTIATE_TEST_SUITE_P(Hostile, Interrupt,
                         testing::Values(InterruptCase{"INT", 130}, InterruptCase{"TERM", 143},
                                         InterruptCase{"HUP", 129}),
                         PrintedName());

}  // namespace
