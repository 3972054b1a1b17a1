// What a fresh game adds over the screens, end to end through the harness: the level's time in
// game time, the list of keys, the heads-up line and the hints, each drawn where it belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/png_compare.h"
#include "tests/support/replay_runner.h"

namespace fs = std::filesystem;

namespace {

const ReportLine& At(const ReplayRun& run, int frame) { return run.frames.at(static_cast<size_t>(frame - 1)); }

// A root with the test levels and a folder for the saved files, holding `settings` when given.
struct FreshGame {
    explicit FreshGame(const std::string& name, const std::string& settings = "")
        : root(name), config(root.Path() / "config") {
        root.AddTestLevels();
        fs::create_directories(config);
        if (!settings.empty()) std::ofstream(config / "settings.ini") << settings;
    }
    ReplayRun Run(const std::string& script, int frames, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--frames", std::to_string(frames), "--config-dir", config.string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunReplay(root, args, script);
    }
    GameRoot root;
    fs::path config;
};

// At the harness's 60 frames a second, `frames` frames of the World's time.
std::string Seconds(int frames) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", frames * static_cast<double>(static_cast<float>(1.0 / 60.0)));
    return text;
}

TEST(LevelTime, CountsTheUpdatesOfTheLevelAndNothingOutsidePlayOrWhilePaused) {
    FreshGame game("time-counts");
    const std::string script =
        "2 char p\n"                              // play from frame 3 on
        "20 key down pause\n20 key up pause\n"    // paused over frames 20 to 39
        "40 key down pause\n40 key up pause\n"    // updates again from frame 40
        "60 char r\n"                             // the restart's first update is frame 60
        "70 key down escape\n70 key up escape\n"  // back on the title
        ;
    const ReplayRun run = game.Run(script, 72);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 1)["time"], "null");
    EXPECT_EQ(At(run, 2)["time"], Seconds(0)) << "play shown before its first update";
    EXPECT_EQ(At(run, 3)["time"], Seconds(1));
    EXPECT_EQ(At(run, 19)["time"], Seconds(17));
    EXPECT_EQ(At(run, 30)["time"], Seconds(17));
    EXPECT_EQ(At(run, 59)["time"], Seconds(37));
    EXPECT_EQ(At(run, 60)["time"], Seconds(1));
    EXPECT_EQ(At(run, 69)["time"], Seconds(10));
    EXPECT_EQ(At(run, 70)["time"], "null");
    EXPECT_EQ(At(run, 70)["state"], "menu");
}

TEST(LevelTime, StopsAtTheLastConnectionStartsAgainWithTheNextLevelAndRepeatsExactly) {
    FreshGame game("time-completion");
    const ReplayRun one = game.Run("", 1500, {"--autopilot", "--seed", "3"});
    const ReplayRun two = game.Run("", 1500, {"--autopilot", "--seed", "3"});
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    ASSERT_EQ(two.exitCode, 0) << two.errors;
    int connected = 0, next = 0;
    for (int frame = 1; frame <= 1500 && !next; ++frame) {
        const ReportLine& line = At(one, frame);
        if (!connected && line.Int("level") == 1 && line["connected"] == line["planets"]) connected = frame;
        if (line.Int("level") == 2) next = frame;
    }
    ASSERT_GT(connected, 0) << "the autopilot did not finish level 1";
    ASSERT_GT(next, connected);
    EXPECT_NE(At(one, connected)["time"], At(one, connected - 1)["time"]) << "the connecting update counts";
    for (int frame = connected; frame < next; ++frame)
        ASSERT_EQ(At(one, frame)["time"], At(one, connected)["time"]) << "frame " << frame;
    EXPECT_EQ(At(one, next)["time"], Seconds(0));
    EXPECT_EQ(At(one, next + 1)["time"], Seconds(1));
    for (size_t i = 0; i < one.frames.size(); ++i) ASSERT_EQ(one.frames[i]["time"], two.frames[i]["time"]) << i;
}

TEST(KeysOverlay, CoversPlayHoldingItAndGoesWithoutReachingTheScreenBelow) {
    FreshGame game("keys-play");
    const std::string script =
        "2 char p\n"
        "4 key down up\n"  // thrust, held throughout
        "10 char ?\n"
        "12 char r\n"  // the keys take no orders for the screen below
        "20 key down escape\n20 key up escape\n"
        "30 key down pause\n30 key up pause\n"  // paused before the keys stays paused after them
        "32 char ?\n"
        "34 char ?\n";
    const ReplayRun run = game.Run(script, 40);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 9)["state"], "game");
    for (int frame = 10; frame < 20; ++frame) {
        ASSERT_EQ(At(run, frame)["state"], "keys") << frame;
        ASSERT_EQ(At(run, frame)["paused"], "true") << frame;
        ASSERT_EQ(At(run, frame)["ship"], At(run, 10)["ship"]) << frame;
        ASSERT_EQ(At(run, frame)["time"], At(run, 9)["time"]) << frame;
    }
    EXPECT_EQ(At(run, 20)["state"], "game") << "Esc closes the keys and stays in play";
    EXPECT_EQ(At(run, 20)["paused"], "false");
    EXPECT_EQ(At(run, 20)["time"], Seconds(8)) << "the restart was not seen";
    EXPECT_NE(At(run, 25)["ship"], At(run, 20)["ship"]);
    EXPECT_EQ(At(run, 33)["state"], "keys");
    EXPECT_EQ(At(run, 34)["state"], "game");
    EXPECT_EQ(At(run, 40)["paused"], "true");
}

TEST(KeysOverlay, OnTheTitleEscClosesItInsteadOfQuitting) {
    FreshGame game("keys-title");
    const ReplayRun run = game.Run("2 char ?\n4 char p\n6 key down escape\n6 key up escape\n8 char p\n", 10);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 2)["state"], "keys");
    EXPECT_EQ(At(run, 5)["state"], "keys") << "p is not seen under the keys";
    EXPECT_EQ(At(run, 6)["state"], "menu");
    EXPECT_EQ(At(run, 8)["state"], "game");
    EXPECT_EQ(At(run, 10)["paused"], "false");
}

TEST(KeysOverlay, ClassicPlayHasNone) {
    GameRoot root("keys-classic");
    root.AddTestLevels();
    const ReplayRun run = RunReplay(root, {"--frames", "4"}, "2 char ?\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(At(run, 3)["state"], "menu");
}

// An addition draws inside its bands of rows and nowhere else: the same frame of the same seeded run
// with the addition off (classic, or the setting) differs only there, and in each band.
struct Rows {
    int top, bottom;  // bottom excluded
};
struct BandCase {
    const char* name;
    const char* script;
    int frame;
    const char* settingsWithout;  // "" for classic play
    std::vector<Rows> bands;
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class AdditionBand : public testing::TestWithParam<BandCase> {};

// The picture of the case's frame, seeded alike in every run; classic play without a folder for settings.
Picture Shot(FreshGame& game, const BandCase& c, bool classic) {
    const std::string frames = std::to_string(c.frame);
    const std::string shot = (game.root.Path() / "shot.png").string();
    std::vector<std::string> args = {"--frames", frames, "--seed", "5", "--shot", frames + ":" + shot};
    if (!classic) args.insert(args.end(), {"--config-dir", game.config.string()});
    const ReplayRun run = RunReplay(game.root, args, c.script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return LoadPicture(shot);
}

TEST_P(AdditionBand, IsDrawnOnlyInItsRows) {
    const BandCase& c = GetParam();
    FreshGame with(std::string("band-with-") + c.name);
    FreshGame without(std::string("band-without-") + c.name, c.settingsWithout);
    const Picture p = Shot(with, c, false), q = Shot(without, c, !*c.settingsWithout);
    ASSERT_TRUE(p.Valid() && q.Valid());
    std::vector<long> inside(c.bands.size());
    long outside = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const size_t i = static_cast<size_t>(y) * p.width + x;
            if (p.pixels[i] == q.pixels[i]) continue;
            const auto band = std::find_if(c.bands.begin(), c.bands.end(),
                                           [y](const Rows& rows) { return y >= rows.top && y < rows.bottom; });
            (band == c.bands.end() ? outside : inside[static_cast<size_t>(band - c.bands.begin())]) += 1;
        }
    for (size_t b = 0; b < c.bands.size(); ++b)
        EXPECT_GT(inside[b], 200) << "nothing drawn in rows " << c.bands[b].top << " to " << c.bands[b].bottom;
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdditionBand,
    testing::Values(BandCase{"heads_up_line", "2 char p\n", 40, "hud=0\n", {{732, 768}}},
                    // The instructions are ringed too, so that they read over any star.
                    BandCase{"title_points_to_the_keys", "", 20, "", {{610, 645}, {695, 745}}},
                    BandCase{"completion_names_its_key",
                             "2 char p\n4 char n\n5 char n\n6 char n\n7 char n\n8 char n\n9 char n\n10 char n\n"
                             "11 char n\n12 char n\n",
                             20,
                             "",
                             {{485, 520}}}),
    CaseName());

}  // namespace
