// The watch and the ghost end to end: a level's best run plays back from the level select as it
// was recorded, whatever the watcher presses, and changes nothing saved; while the level is
// played again its best run's ship is shown where it was at that point of the level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/png_compare.h"
#include "tests/support/records_root.h"
#include "tests/support/shell_root.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

// The autopilot completes the first test level within this at a step of 0.03 s.
constexpr int FirstLevel = 1000;

struct RecordedShip {
    long frame;
    std::string at;  // "[X,Y]", as the report gives it
    double seconds;
};

// Built piece by piece: GCC 12 warns wrongly about chains of string temporaries.
std::string Point(const std::string& x, const std::string& y) {
    std::string point = "[";
    point += x;
    point += ',';
    point += y;
    point += ']';
    return point;
}

// The "N ship X Y ANGLE SECONDS" lines of a run file, in order.
std::vector<RecordedShip> Ships(const fs::path& run) {
    std::vector<RecordedShip> ships;
    std::istringstream lines(ReadWholeFile(run));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        RecordedShip ship;
        std::string what, x, y, angle;
        if (words >> ship.frame >> what >> x >> y >> angle >> ship.seconds && what == "ship") {
            ship.at = Point(x, y);
            ships.push_back(ship);
        }
    }
    return ships;
}

// The level select ("l", or the pad's right shoulder) opens at the furthest level reached; one
// more "down" wraps to level 1, and "w" (or "r", the pad's X) watches it from the next frame on.
std::string WatchLevelOne(char watch = 'w') {
    return std::string("2 char l\n3 key down down\n3 key up down\n4 char ") + watch + "\n";
}

// The report frame the run's first frame plays in: the first frame of the watch with time in it.
size_t FirstWatchedFrame(const ReplayRun& run) {
    for (size_t i = 0; i < run.frames.size(); ++i)
        if (run.frames[i].fields.count("watching") && run.frames[i]["time"] != "0.000") return i;
    return run.frames.size();
}

class Watch : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(game.Pilot("0.03", FirstLevel).exitCode, 0);
        ASSERT_TRUE(game.Runs().count(1));
        ships = Ships(game.Runs().at(1));
        ASSERT_FALSE(ships.empty());
        saved = game.Saved();
        progress = ReadWholeFile(game.config / "progress.ini");
    }
    RecordsRoot game{std::string("watch-") + testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::vector<RecordedShip> ships;
    std::map<std::string, std::string> saved;
    std::string progress;
};

// With a time step of its own, about half the run's, and the watcher's keys held, the harness
// shows the run's ship on each of its frames in turn, keeps the run's pace (a frame of it waits
// until as much time has passed), completes on its last frame in its time, and goes back to the
// title.
TEST_F(Watch, PlaysTheBestRunAsRecordedAndChangesNothingSaved) {
    const long last = ships.back().frame;
    const auto [completedFrame, recordedTime] = RecordedCompletion(game.Runs().at(1));
    ASSERT_EQ(completedFrame, last);
    const double seconds = std::stod(recordedTime);
    const double step = 0.0166;
    const std::string script = WatchLevelOne('r') + "10 key down right\n10 key down up\n";
    const auto frames = static_cast<long>(seconds / step) + 500;
    const ReplayRun run = game.Play(script, {"--dt", std::to_string(step), "--frames", std::to_string(frames)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The frames of the run: those whose level time moved on.
    std::vector<size_t> played;
    for (size_t i = FirstWatchedFrame(run); i < run.frames.size() && run.frames[i].fields.count("watching"); ++i)
        if (played.empty() || run.frames[i]["time"] != run.frames[i - 1]["time"]) played.push_back(i);
    ASSERT_GE(played.size(), static_cast<size_t>(last));
    for (const RecordedShip& ship : ships)
        ASSERT_EQ(run.frames[played[static_cast<size_t>(ship.frame) - 1]]["ship"], ship.at)
            << "run frame " << ship.frame;
    const size_t done = played[static_cast<size_t>(last) - 1];
    const ReportLine& completed = run.frames[done];
    EXPECT_EQ(completed["connected"], completed["planets"]);
    EXPECT_EQ(completed["time"], recordedTime);
    EXPECT_NEAR(static_cast<double>(done - played.front() + 1), seconds / step, 2) << "the run's own pace";
    EXPECT_EQ(completed.fields.count("record"), 0u);
    EXPECT_EQ(run.frames.back()["state"], "menu");
    EXPECT_EQ(run.frames.back().fields.count("watching"), 0u);
    EXPECT_EQ(run.errors, "") << "the World went as recorded";
    EXPECT_TRUE(game.Saved() == saved) << "a watched run made a record";
    EXPECT_EQ(ReadWholeFile(game.config / "progress.ini"), progress) << "a watched run is no progress";
}

// Esc leaves the watch at once; a level without a run has nothing to watch.
TEST_F(Watch, EscReturnsAndALevelWithoutARunStaysOnTheList) {
    // The list opens at the furthest level reached, the one the autopilot was flying when it stopped.
    const std::string script = WatchLevelOne() + "40 key down escape\n40 key up escape\n44 char l\n46 char w\n";
    const ReplayRun run = game.Play(script, {"--frames", "50"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 39).fields.count("watching"), 1u);
    EXPECT_EQ(At(run, 40)["state"], "menu");
    EXPECT_EQ(At(run, 40).fields.count("watching"), 0u);
    EXPECT_EQ(At(run, 49)["state"], "select") << "the furthest level was reached but has no run";
    EXPECT_EQ(run.errors, "");
}

// A run file changed on one frame (a key thrusts backwards) plays on from there another way,
// and the game says on which frame, once.
TEST_F(Watch, SaysTheFrameAChangedRunWentAnotherWayOn) {
    const fs::path file = game.Runs().at(1);
    std::string text = ReadWholeFile(file);
    const size_t step = text.find("\n40 dt ");
    ASSERT_NE(step, std::string::npos);
    text.insert(step + 1, "40 key down down\n");
    std::ofstream(file, std::ios::binary) << text;
    const ReplayRun run = game.Play(WatchLevelOne(), {"--frames", std::to_string(ships.back().frame + 100)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "tetherlink: the watched run of level 1 went another way on frame 40 than it was recorded\n");
}

struct GhostCase {
    const char* name;
    const char* settings;  // settings.ini, if any
    bool fresh;            // with --config-dir; without it the harness plays classic
    bool shown;
};
void PrintTo(const GhostCase& c, std::ostream* os) { *os << c.name; }

class Ghost : public testing::TestWithParam<GhostCase> {};

// Played again at another time step, the ghost is at the best run's ship as long into the level,
// the step either side of the time shown when the two runs' frames meet within a millisecond.
TEST_P(Ghost, FollowsTheBestRunByTheLevelsTime) {
    RecordsRoot game(std::string("ghost-") + GetParam().name);
    ASSERT_EQ(game.Pilot("0.03", FirstLevel).exitCode, 0);
    const std::vector<RecordedShip> ships = Ships(game.Runs().at(1));
    if (*GetParam().settings) std::ofstream(game.config / "settings.ini") << GetParam().settings;
    std::vector<std::string> args = {"--autopilot", "--level", "1", "--dt", "0.0166", "--frames", "300"};
    if (GetParam().fresh) args.insert(args.end(), {"--config-dir", game.config.string()});
    const ReplayRun run = RunReplay(game.root, args);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    auto shipAt = [&](double seconds) {
        std::string at;
        for (const RecordedShip& ship : ships)
            if (ship.seconds <= seconds) at = ship.at;
        return at;
    };
    int shown = 0;
    for (const ReportLine& line : run.frames) {
        if (!line.fields.count("ghost")) continue;
        ++shown;
        const double time = std::stod(line["time"]);
        const std::string ghost = line["ghost"];
        ASSERT_TRUE(ghost == shipAt(time - 0.001) || ghost == shipAt(time + 0.001)) << "at " << time << ": " << ghost;
    }
    if (GetParam().shown) {
        EXPECT_GT(shown, 250);
    } else {
        EXPECT_EQ(shown, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Ghost,
                         testing::Values(GhostCase{"fresh", "", true, true},
                                         GhostCase{"ghost off", "ghost=0\n", true, false},
                                         GhostCase{"classic setting", "classic=1\n", true, false},
                                         GhostCase{"harness classic", "", false, false}),
                         CaseName());

// The ghost is the only difference a best run makes to the picture, and it is drawn where the
// report says, faint: no pixel of it is as bright as the ship's own.
TEST(GhostPicture, IsAFaintShipWhereTheReportSaysItIs) {
    RecordsRoot game("ghost-picture");
    ASSERT_EQ(game.Pilot("0.03", FirstLevel).exitCode, 0);
    // Straight ahead while the best run turns away.
    const std::string script = "1 key down up\n";
    const std::string frames = "30";
    Picture pictures[2];
    std::string ghost;
    for (int on = 0; on < 2; ++on) {
        std::ofstream(game.config / "settings.ini") << (on ? "ghost=1\n" : "ghost=0\n");
        const fs::path shot = game.root.Path() / (on ? "on.png" : "off.png");
        const ReplayRun run = game.Play(
            script, {"--seed", "5", "--level", "1", "--frames", frames, "--shot", frames + ":" + shot.string()});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        if (on) ghost = run.frames.back()["ghost"];
        pictures[on] = LoadPicture(shot.string());
        ASSERT_TRUE(pictures[on].Valid());
    }
    int x0 = 0, y0 = 0;
    ASSERT_EQ(std::sscanf(ghost.c_str(), "[%d,%d]", &x0, &y0), 2) << ghost;
    long near = 0, far = 0;
    for (int y = 0; y < pictures[0].height; ++y)
        for (int x = 0; x < pictures[0].width; ++x) {
            const size_t at = static_cast<size_t>(y * pictures[0].width + x);
            if (pictures[0].pixels[at] == pictures[1].pixels[at]) continue;
            ++(std::abs(x - x0) < 40 && std::abs(y - y0) < 40 ? near : far);
        }
    EXPECT_GT(near, 50);
    EXPECT_EQ(far, 0);
}

// A damaged run file costs the level its ghost, with one line, and stays as it was.
TEST(GhostRun, ADamagedRunFileIsSkippedWithOneWarningAndKept) {
    RecordsRoot game("ghost-damaged");
    ASSERT_EQ(game.Pilot("0.03", FirstLevel).exitCode, 0);
    const fs::path file = game.Runs().at(1);
    const std::string records = ReadWholeFile(game.config / "records.ini");
    const std::string text = ReadWholeFile(file) + "1 ship here\n";
    std::ofstream(file, std::ios::binary) << text;
    const ReplayRun run = game.Play("", {"--autopilot", "--level", "1", "--frames", "100"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find(file.filename().string()), std::string::npos) << run.errors;
    EXPECT_EQ(run.frames.back().fields.count("ghost"), 0u);
    EXPECT_NE(run.frames.back()["best"], "null") << "the record is kept";
    EXPECT_EQ(ReadWholeFile(game.config / "records.ini"), records);
    EXPECT_EQ(ReadWholeFile(file), text);
}

}  // namespace
