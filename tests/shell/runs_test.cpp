// Best times and recorded runs end to end: the autopilot's levels leave records and run files, and
// every run file re-plays in the harness to the frame and the millisecond it was recorded in.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/png_compare.h"
#include "tests/support/records_root.h"

namespace fs = std::filesystem;
using testing_support::ReadWholeFile;

namespace {

// The frames on which a new best was made.
std::vector<const ReportLine*> Records(const ReplayRun& run) {
    // The pointers lead into run.frames, so the run must outlive the list and its frames must stay
    // unchanged.
    std::vector<const ReportLine*> records;
    for (const ReportLine& line : run.frames)
        if (line.fields.count("record")) records.push_back(&line);
    return records;
}

TEST(Records, ThreeLevelsLeaveThreeRecordsAndRunsThatReplayToTheSameFrame) {
    RecordsRoot game("records-three");
    const ReplayRun first = game.Pilot("0.03");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const auto records = Records(first);
    ASSERT_GE(records.size(), 3u);
    // With a config folder the field is there from the first frame, as null until a time is kept.
    // In classic play it is missing altogether.
    EXPECT_EQ(first.frames.front()["best"], "null");
    for (const ReportLine* line : records) {
        EXPECT_EQ((*line)["record"], "true");
        EXPECT_EQ((*line)["best"], (*line)["time"]);
        EXPECT_EQ((*line)["connected"], (*line)["planets"]);
    }
    const auto runs = game.Runs();
    // Each new best leaves one run file, so the two counts must agree however many levels the
    // autopilot got through.
    ASSERT_EQ(runs.size(), records.size());
    const std::string recordsText = ReadWholeFile(game.config / "records.ini");
    // The equals sign and the line end pin down the whole value: without them 2.345 would also be
    // found in a line ending in 12.345.
    for (const ReportLine* line : records) EXPECT_NE(recordsText.find("=" + (*line)["time"] + "\n"), std::string::npos);

    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(runs.count(level));
        const auto [frame, seconds] = RecordedCompletion(runs.at(level));
        const ReplayRun again = game.Replay(runs.at(level));
        ASSERT_EQ(again.exitCode, 0) << again.errors;
        // The harness tells of a matching re-play on the error stream as well, so text there does
        // not mean failure; the exit code does.
        EXPECT_NE(
            again.errors.find("completed on frame " + std::to_string(frame) + " in " + seconds + " s, as recorded"),
            std::string::npos)
            << again.errors;
        // The report has one line per frame, so its length is the number of the last frame played.
        ASSERT_EQ(static_cast<long>(again.frames.size()), frame) << "the re-play ends with the run";
        EXPECT_EQ(again.frames.back()["time"], seconds);
        EXPECT_EQ(again.frames.back().fields.count("record"), 0u) << "an equal time is no new best";
    }
}

TEST(Records, ASlowerRunLeavesRecordsAndRunsAsTheyWere) {
    RecordsRoot game("records-slower");
    // The autopilot flies these levels a little faster with the smaller step.
    ASSERT_EQ(game.Pilot("0.0166666667", 5000).exitCode, 0);
    // Taken between the two runs and compared whole at the end. The size check keeps two empty
    // results from passing as unchanged.
    const auto before = game.Saved();
    ASSERT_GE(before.size(), 4u);
    // Within the levels the first run completed.
    const ReplayRun slower = game.Pilot("0.03", 1500);
    ASSERT_EQ(slower.exitCode, 0) << slower.errors;
    // Each level is done, each more slowly than its record.
    int completed = 0;
    // The times are compared last because std::stod throws on "null", which `best` holds while a
    // level has no record. The count is of frames, not levels, so it only has to be above zero.
    for (const ReportLine& line : slower.frames)
        if (line["state"] == "game" && line["connected"] == line["planets"] &&
            std::stod(line["best"]) < std::stod(line["time"]))
            ++completed;
    EXPECT_GT(completed, 0);
    EXPECT_TRUE(Records(slower).empty());
    EXPECT_TRUE(game.Saved() == before) << "a record or a run file changed";
}

TEST(Records, ADamagedRecordsFileIsSurvivedWithOneWarningAndNothingElseLost) {
    RecordsRoot game("records-damaged");
    fs::create_directories(game.config);
    // A line without an equals sign spoils the whole records file. The settings file beside it is
    // good, and its volume of 40 must still reach the game.
    std::ofstream(game.config / "records.ini") << "not a record\n";
    std::ofstream(game.config / "settings.ini") << "volume=40\n";
    const ReplayRun run = game.Pilot("0.03");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // One line end means one warning in all, so neither a repeat of it nor a second message can
    // slip in.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find("records.ini"), std::string::npos) << run.errors;
    EXPECT_EQ(run.frames.back()["volume"], "40");
    // No old time could be read, so each completed level counts as a new best and leaves its run
    // file.
    EXPECT_EQ(Records(run).size(), game.Runs().size()) << "every level is a first record again";
}

TEST(Runs, ADamagedRunFileIsReportedInOneLineAndKept) {
    RecordsRoot game("runs-damaged");
    ASSERT_EQ(game.Pilot("0.03").exitCode, 0);
    const fs::path run = game.Runs().at(1);
    std::string text = ReadWholeFile(run);
    // The search stops at the line end before frame 2's first line; one further is where that line
    // starts. The new line goes in whole ahead of it, with a word where the step's number belongs.
    text.insert(text.find("\n2 ") + 1, "2 dt fast\n");
    std::ofstream(run, std::ios::binary) << text;
    const ReplayRun replay = game.Replay(run);
    EXPECT_EQ(replay.exitCode, 2);
    EXPECT_EQ(std::count(replay.errors.begin(), replay.errors.end(), '\n'), 1) << replay.errors;
    // The bad text was written in binary and must come back byte for byte: a run that cannot be
    // read is neither removed nor rewritten.
    EXPECT_EQ(ReadWholeFile(run), text);
}

// A run changed on one frame plays on from there another way, and the harness names that frame.
TEST(Runs, AReplayThatGoesAnotherWayNamesTheFrameItDivergedOn) {
    RecordsRoot game("runs-diverge");
    ASSERT_EQ(game.Pilot("0.03").exitCode, 0);
    const fs::path run = game.Runs().at(1);
    std::string text = ReadWholeFile(run);
    const size_t step = text.find("\n40 dt ");
    ASSERT_NE(step, std::string::npos);
    // The 7 characters replaced are the line end and "40 dt ". They are written back after the
    // added key line, so the step's own value stays and only the extra character sets frame 40
    // apart.
    text.replace(step, 7, "\n40 char r\n40 dt ");
    const ReplayRun replay = game.Play(text);
    // A re-play that parts from its record exits with 1, while a run file that cannot be read
    // exits with 2.
    EXPECT_EQ(replay.exitCode, 1);
    EXPECT_NE(replay.errors.find("the World first diverged on frame 40"), std::string::npos) << replay.errors;
}

TEST(Records, ClassicPlayReportsNoBestAndKeepsNothing) {
    GameRoot root("records-classic");
    root.AddTestLevels();
    // There is no --config-dir here, which makes the harness play classic.
    const ReplayRun run = RunReplay(root, {"--autopilot", "--frames", "800", "--dt", "0.03"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.frames.back().fields.count("best"), 0u);
    EXPECT_TRUE(Records(run).empty());
}

// The time and "NEW BEST" stand under "COMPLETED!" in the rows below it, and only outside classic play.
TEST(Records, TheCompletionPictureShowsTheTimeAndANewBest) {
    RecordsRoot game("records-line");
    const ReplayRun first = game.Pilot("0.03");
    ASSERT_FALSE(Records(first).empty());
    // The picture is taken two frames after the first new best. The list is a temporary, but its
    // pointers lead into `first`, which is still alive.
    const std::string frame = std::to_string(std::stol((*Records(first).front())["frame"]) + 2);
    const std::string with = (game.root.Path() / "with.png").string();
    const std::string without = (game.root.Path() / "without.png").string();
    // The first pilot run left its record here. Were it kept, the same flight would only equal
    // that time and no new best would be shown.
    fs::remove_all(game.config);
    const std::vector<std::string> pilot = {"--autopilot", "--frames", frame, "--dt", "0.03"};
    std::vector<std::string> args = pilot;
    args.insert(args.end(), {"--shot", frame + ":" + with, "--config-dir", game.config.string()});
    ASSERT_EQ(RunReplay(game.root, args).exitCode, 0);
    args = pilot;
    // The same flight without the config folder, so what differs between the pictures comes from
    // classic play being on or off.
    args.insert(args.end(), {"--shot", frame + ":" + without});
    ASSERT_EQ(RunReplay(game.root, args).exitCode, 0);
    const Picture p = LoadPicture(with), q = LoadPicture(without);
    ASSERT_TRUE(p.Valid() && q.Valid());
    long inBand = 0;
    // Only rows 425 to 469 are counted, over the full width. One index serves both pictures, which
    // relies on their being equally wide.
    for (int y = 425; y < 470; ++y)
        for (int x = 0; x < p.width; ++x)
            inBand += p.pixels[static_cast<size_t>(y) * p.width + x] != q.pixels[static_cast<size_t>(y) * p.width + x];
    EXPECT_GT(inBand, 300);
}

}  // namespace
