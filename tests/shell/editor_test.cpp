// The level editor through the harness: a level made with the mouse and keys, proved and saved, is
// clean to the checker and won by the autopilot from its set; undo and redo, the live findings and
// the test flight each hold what they promise.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "levelcheck/level_checks.h"
#include "tests/support/case_names.h"
#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace fs = std::filesystem;

namespace {

const ReportLine& At(const ReplayRun& run, int frame) { return run.frames.at(static_cast<size_t>(frame - 1)); }
ReportLine Editor(const ReportLine& frame) { return ParseReportLine(frame["editor"]); }

struct EditorRoot {
    explicit EditorRoot(const std::string& name) : root(name), config(root.Path() / "config") { root.AddTestLevels(); }
    // The editor on `file` (a new level when empty), driven by `script`.
    ReplayRun Edit(const std::string& script, int frames, const std::string& file = "") {
        return RunReplay(root,
                         {"--frames", std::to_string(frames), "--config-dir", config.string(),
                          file.empty() ? "--edit" : "--edit=" + file},
                         script);
    }
    fs::path WriteLevel(const std::string& text) {
        const fs::path file = root.Path() / "edited.txt";
        std::ofstream(file) << text;
        return file;
    }
    fs::path Saved() const { return config / "levels" / "mine" / "level1.txt"; }
    GameRoot root;
    fs::path config;
};

// A click of the left (or right) button at (x, y) over frames from..from+2.
std::string Click(int from, int x, int y, const char* button = "left") {
    const std::string f = std::to_string(from);
    return f + " mouse " + std::to_string(x) + " " + std::to_string(y) + "\n" + std::to_string(from + 1) + " button " +
           button + " down\n" + std::to_string(from + 2) + " button " + button + " up\n";
}

std::string Press(int frame, const char* key) {
    return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame) + " key up " + key + "\n";
}

// "e" on the title: the editor in a fresh game; classic play, as first made, has no editor.
struct TitleCase {
    const char* name;
    std::vector<std::string> args;
    const char* state;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

const TitleCase TitleCases[] = {
    {"Fresh", {"--config-dir", "config"}, "editor"},
    {"ClassicBySwitch", {"--config-dir", "config", "--classic"}, "menu"},
    {"ClassicWithoutAConfigFolder", {}, "menu"},
};

class EOnTheTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(EOnTheTitle, OpensTheEditorOutsideClassicPlay) {
    GameRoot root(std::string("editor-title-") + GetParam().name);
    root.AddTestLevels();
    std::vector<std::string> args = {"--frames", "4"};
    for (const std::string& arg : GetParam().args) args.push_back(arg == "config" ? (root.Path() / arg).string() : arg);
    const ReplayRun run = RunReplay(root, args, "2 char e\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 1)["state"], "menu");
    EXPECT_EQ(run.final["state"], GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Modes, EOnTheTitle, testing::ValuesIn(TitleCases), CaseName());

TEST(Editor, ALevelMadeProvedAndSavedIsCleanAndWonFromItsSet) {
    EditorRoot root("editor-made");
    const std::string script = Click(2, 300, 384) + Click(5, 700, 384) + "8 char b\n" + Click(9, 512, 200) +
                               "12 char f\n" + Click(13, 512, 600) + Press(16, "tab") +
                               "17 char T\n18 char w\n19 char o\n" + Press(20, "return") + "22 char a\n300 char s\n";
    const ReplayRun run = root.Edit(script, 302);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 1)["state"], "editor");
    EXPECT_EQ(Editor(At(run, 21))["units"], "4");
    EXPECT_EQ(Editor(At(run, 21))["findings"], "0");
    EXPECT_EQ(Editor(At(run, 21))["proof"], "null");
    EXPECT_EQ(Editor(run.final)["proof"], "winnable");

    const std::string saved = testing_support::ReadWholeFile(root.Saved());
    EXPECT_EQ(saved.rfind("Name=Two\n", 0), 0u) << saved;
    EXPECT_TRUE(CheckLevel(saved).empty()) << saved;
    const std::string check = std::string("\"") + TETHERLINK_LEVELCHECK + "\" \"" + root.Saved().string() + "\"";
    const int status = std::system(check.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "tetherlink-levelcheck found something";

    const ReplayRun play = RunReplay(root.root, {"--frames", "3000", "--config-dir", root.config.string(), "--set",
                                                 (root.config / "levels" / "mine").string(), "--autopilot"});
    ASSERT_EQ(play.exitCode, 0) << play.errors;
    EXPECT_EQ(play.frames.at(5)["name"], "Two");
    EXPECT_EQ(play.final["state"], "complete");
}

TEST(Editor, UndoAndRedoTakeEveryChangeBackAndForth) {
    EditorRoot root("editor-undo");
    // Two planets, a drag of the second, a removal of the first; then undo four times and redo three.
    std::string script =
        Click(2, 300, 300) + Click(5, 600, 300) +
        "8 mouse 600 300\n9 button left down\n10 mouse 650 350\n11 mouse 700 400\n12 button left up\n" +
        Click(13, 300, 300, "right") + "16 key down ctrl\n";
    for (int i = 0; i < 4; ++i) script += Press(17 + i, "z");
    script += Press(22, "y") + Press(23, "y") + Press(24, "y") + "25 key up ctrl\n26 char s\n";
    const ReplayRun run = root.Edit(script, 27);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Editor(At(run, 12))["units"], "2");
    EXPECT_EQ(Editor(At(run, 15))["units"], "1");
    // Undone: the removal, the whole drag, the second planet, the first.
    EXPECT_EQ(Editor(At(run, 17))["units"], "2");
    EXPECT_EQ(Editor(At(run, 19))["units"], "1");
    EXPECT_EQ(Editor(At(run, 20))["units"], "0");
    EXPECT_EQ(Editor(At(run, 23))["units"], "2");
    EXPECT_EQ(Editor(At(run, 24))["units"], "2");
    // The third redo gives back the drag whole: the planet is where it was dropped.
    const std::string saved = testing_support::ReadWholeFile(root.Saved());
    EXPECT_NE(saved.find("Planet=700,400,0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Planet=300,300,0\n"), std::string::npos) << saved;
}

// Keys the shell has for itself (mute, the volume, the list of keys) are letters of the name while it
// is typed, and the shell's again once it is done.
TEST(Editor, TheNameLineTakesTheKeysTheShellWouldTake) {
    EditorRoot root("editor-name-keys");
    std::string script = Press(2, "tab");
    int frame = 3;
    for (const char* key : {"m", "plus", "f1"}) script += Press(frame++, key);
    script += "6 char m\n7 char +\n8 char ?\n" + Press(9, "return") + "10 char s\n" + Press(11, "m");
    const ReplayRun run = root.Edit(script, 12);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (int f = 3; f <= 10; ++f) {
        EXPECT_EQ(At(run, f)["state"], "editor") << "frame " << f;
        EXPECT_EQ(At(run, f)["muted"], "false") << "frame " << f;
        EXPECT_EQ(At(run, f)["volume"], At(run, 1)["volume"]) << "frame " << f;
    }
    EXPECT_EQ(run.final["muted"], "true");
    const std::string saved = testing_support::ReadWholeFile(root.Saved());
    EXPECT_EQ(saved.rfind("Name=m+?\n", 0), 0u) << saved;
}

// A save that cannot be made (the set's folder is a file) leaves the file and the level on the desk as
// they were.
TEST(Editor, ASaveThatFailsLosesNothing) {
    EditorRoot root("editor-save-fails");
    fs::create_directories(root.config / "levels");
    std::ofstream(root.config / "levels" / "mine") << "not a folder";
    const ReplayRun run = root.Edit(Click(2, 305, 390) + "6 char s\n", 8);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(testing_support::ReadWholeFile(root.config / "levels" / "mine"), "not a folder");
    EXPECT_EQ(At(run, 7)["state"], "editor");
    EXPECT_EQ(Editor(At(run, 7))["units"], "1");
}

// What the keys and the wheel choose, seen in the line the placed unit is saved as.
struct ToolCase {
    const char* name;
    const char* choose;  // events at frame 2, before a click at (305, 390)
    const char* saved;
};
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

const ToolCase ToolCases[] = {
    {"ARedPlanetAtFirst", "", "Planet=305,390,0\n"},
    {"DigitChoosesTheColour", "2 char 4\n", "Planet=305,390,3\n"},
    {"WheelChoosesTheColour", "2 wheel -1\n", "Planet=305,390,7\n"},
    {"BarTurnedByE", "2 char b\n2 char e\n2 char e\n", "Obstacle=337,422,30\n"},
    {"BarTurnedBackByQ", "2 char q\n", "Obstacle=337,422,345\n"},
    {"ShiftWheelTurnsABar", "2 key down shift\n2 wheel 2\n2 key up shift\n", "Obstacle=337,422,30\n"},
    {"TheShip", "2 char f\n", "Player=305,390\n"},
    {"SnapToTheGrid", "2 char g\n", "Planet=304,384,0\n"},
};

class EditorTools : public testing::TestWithParam<ToolCase> {};

TEST_P(EditorTools, PlaceWhatWasChosen) {
    EditorRoot root(std::string("editor-tools-") + GetParam().name);
    const ReplayRun run = root.Edit(std::string(GetParam().choose) + Click(3, 305, 390) + "7 char s\n", 8);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(testing_support::ReadWholeFile(root.Saved()), std::string("Name=\n") + GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Choices, EditorTools, testing::ValuesIn(ToolCases), CaseName());

// One level for each kind of finding the checker has for what the editor places.
struct FindingCase {
    const char* name;
    const char* level;
};
void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

const FindingCase FindingCases[] = {
    {"OffTheField", "Planet=10,300,0\nPlanet=600,300,0\nPlayer=500,600\n"},
    {"PlanetsTooClose", "Planet=300,300,0\nPlanet=360,300,0\nPlayer=500,600\n"},
    {"PlanetOverABar", "Planet=300,300,0\nPlanet=700,300,0\nObstacle=332,332,0\nPlayer=500,600\n"},
    {"ALonePlanet", "Planet=300,300,0\nPlanet=700,300,0\nPlanet=500,200,3\nPlayer=500,600\n"},
    {"NoShip", "Planet=300,300,0\nPlanet=700,300,0\n"},
};

class LiveFindings : public testing::TestWithParam<FindingCase> {};

TEST_P(LiveFindings, AreTheCheckersOwn) {
    EditorRoot root(std::string("editor-findings-") + GetParam().name);
    const fs::path file = root.WriteLevel(GetParam().level);
    const size_t expected = CheckLevel(GetParam().level).size();
    ASSERT_GT(expected, 0u);
    const ReplayRun run = root.Edit("", 2, file.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Editor(run.final)["findings"], std::to_string(expected));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveFindings, testing::ValuesIn(FindingCases), CaseName());

TEST(Editor, ATestFlightPlaysTheLevelAndEscBringsTheEditorBackWithNothingLost) {
    EditorRoot root("editor-flight");
    const fs::path file = root.WriteLevel("Name=Flight\nPlanet=300,300,0\nPlanet=700,300,0\nPlayer=500,600\n");
    // A planet added, a flight with thrust, back, and an undo: the history came through the flight.
    const std::string script = Click(2, 500, 150, "left") + "6 char t\n8 key down up\n40 key up up\n" +
                               Press(42, "escape") + "44 key down ctrl\n" + Press(45, "z") + "46 key up ctrl\n";
    const ReplayRun run = root.Edit(script, 47, file.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Editor(At(run, 5))["units"], "4");
    EXPECT_EQ(At(run, 7)["state"], "flight");
    EXPECT_EQ(At(run, 7)["planets"], "3");
    EXPECT_EQ(At(run, 7)["name"], "Flight");
    EXPECT_NE(At(run, 40)["ship"], At(run, 8)["ship"]) << "the ship flies as in play";
    EXPECT_EQ(At(run, 43)["state"], "editor");
    EXPECT_EQ(Editor(At(run, 43))["units"], "4");
    EXPECT_EQ(Editor(At(run, 46))["units"], "3");
}

// Esc leaves the editor at once when nothing would be lost; with changes not saved, it asks first and
// a second Esc leaves.
struct LeaveCase {
    const char* name;
    const char* script;  // before the Esc of frame 10
    bool asks;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

const LeaveCase LeaveCases[] = {
    {"NothingChanged", "", false},
    {"ChangedAndSaved", "2 mouse 300 300\n3 button left down\n4 button left up\n6 char s\n", false},
    {"ChangedNotSaved", "2 mouse 300 300\n3 button left down\n4 button left up\n", true},
    {"UndoneAfterSaving",
     "2 mouse 300 300\n3 button left down\n4 button left up\n6 char s\n7 key down ctrl\n7 key down z\n"
     "7 key up z\n8 key up ctrl\n",
     true},
};

class LeavingTheEditor : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheEditor, AsksFirstWhenChangesWouldBeLost) {
    const LeaveCase& c = GetParam();
    EditorRoot root(std::string("editor-leave-") + c.name);
    // A second Esc on the title would end the game, so it is pressed only where the editor asked.
    const std::string script = std::string(c.script) + Press(10, "escape") + (c.asks ? Press(12, "escape") : "");
    const ReplayRun run = root.Edit(script, c.asks ? 13 : 11);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 11)["state"], c.asks ? "editor" : "menu");
    if (c.asks) {
        EXPECT_EQ(At(run, 13)["state"], "menu");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheEditor, testing::ValuesIn(LeaveCases), CaseName());

}  // namespace
