// Every shipped level can be won: the autopilot, flying with key messages through the real game,
// connects every planet of it within two minutes of game time, for several seeds.
#include <gtest/gtest.h>

#include <tuple>

#include "states/level_limit.h"
#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

namespace {

// Has to agree with the --dt passed below, 1/60 s, or frame counts no longer convert to game
// seconds.
constexpr int FramesPerSecond = 60;
constexpr int SecondsAllowed = 120;
// --level types "p" and then one "n" a frame before the level is in play.
constexpr int FramesToStart = LastLevel + 3;

std::string ShippedLevel(int number) {
    return testing_support::ReadWholeFile(std::string(TETHERLINK_SOURCE_DIR) + "/data/level" + std::to_string(number) +
                                          ".txt");
}

class AutopilotWins : public testing::TestWithParam<std::tuple<int, unsigned>> {};

TEST_P(AutopilotWins, WithinTwoMinutes) {
    const auto [level, seed] = GetParam();
    GameRoot root("autopilot-" + std::to_string(level) + "-" + std::to_string(seed));
    // Every level is supplied, not just the one under test: the run steps through the earlier ones
    // to reach it, and a win may show as the next level in play.
    for (int n = 1; n <= LastLevel; ++n) root.AddLevel(n, ShippedLevel(n));
    const int frames = FramesToStart + SecondsAllowed * FramesPerSecond;
    const ReplayRun run =
        RunReplay(root, {"--autopilot", "--level", std::to_string(level), "--seed", std::to_string(seed), "--dt",
                         "0.016666666666666666", "--frames", std::to_string(frames)});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // Frame numbers of the first frame in the wanted level and of the first sign that it was won;
    // -1 means not seen.
    int started = -1, won = -1;
    for (const ReportLine& frame : run.frames) {
        const bool playing = frame["state"] == "game";
        // Levels passed on the way have a lower number and do not start the clock.
        if (started < 0 && playing && frame.Int("level") == level) started = frame.Int("frame");
        // A win shows either as the "complete" state or as play in a higher level, so both count,
        // but only once the wanted level has started.
        if (started >= 0 && (frame["state"] == "complete" || (playing && frame.Int("level") > level))) {
            won = frame.Int("frame");
            break;
        }
    }
    // Checked before the win, so that a run which never reached the level is not reported as a
    // lost one.
    ASSERT_GE(started, 0) << "level " << level << " never came into play";
    ASSERT_GE(won, 0) << "level " << level << " not won; at the end " << run.final["connected"] << " of "
                      << run.final["planets"] << " planets connected";
    // Start-up frames are left out: started at 20 and won at 1220 gives 1200 / 60 = 20 s.
    const double seconds = static_cast<double>(won - started) / FramesPerSecond;
    EXPECT_LE(seconds, SecondsAllowed);
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("level %d seed %u: won after %.2f s of game time\n", level, seed, seconds);
}

// Range excludes its end, hence LastLevel + 1; each level is flown with all five seeds.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, AutopilotWins,
                         testing::Combine(testing::Range(1, LastLevel + 1), testing::Values(1u, 2u, 3u, 4u, 5u)),
                         [](const auto& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
