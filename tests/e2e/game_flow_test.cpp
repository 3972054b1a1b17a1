// The whole game through the headless harness: title, levels, completion, restart, quit.
#include <gtest/gtest.h>

#include "tests/support/replay_runner.h"

namespace {

// No script is passed, so nothing leaves the title and every reported state must be "menu". Frames
// are numbered from 1 while the vector counts from 0, hence i + 1.
TEST(GameFlow, StartsRunsTenFramesAndClosesCleanly) {
    GameRoot root("ten-frames");
    const ReplayRun run = RunReplay(root, {"--frames", "10", "--seed", "1"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.frames.size(), 10u);
    for (size_t i = 0; i < run.frames.size(); ++i) {
        EXPECT_EQ(run.frames[i].Int("frame"), static_cast<int>(i + 1));
        EXPECT_EQ(run.frames[i]["state"], "menu");
    }
    EXPECT_EQ(run.final["quit"], "true");
    EXPECT_EQ(run.final["state"], "menu");
}

TEST(GameFlow, TitleToEveryLevelToCompletionAndBackToQuit) {
    GameRoot root("progression");
    root.AddTestLevels();
    std::string script =
        "2 char P\n"   // upper case does nothing
        "4 char p\n";  // takes effect at the end of frame 4
    // Eight presses on frames 6 to 13, one per frame, step from level 1 to level 9, so level L is
    // first reported on frame 4 + L: level 2 on 6, level 9 on 13.
    for (int frame = 6; frame < 6 + 8; ++frame) script += std::to_string(frame) + " char n\n";
    script +=
        "20 char n\n"                              // on level 9: the completion screen
        "22 key down escape\n22 key up escape\n"   // back to the title
        "24 key down escape\n24 key up escape\n";  // and out
    const ReplayRun run = RunReplay(root, {"--seed", "2", "--frames", "100"}, script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Asserted before any lookup, because at() below throws on a frame the run never reached.
    ASSERT_GE(run.frames.size(), 23u);
    // Takes the script's frame number, counted from 1, so at(4) reads frames[3].
    auto at = [&](int frame) { return run.frames.at(static_cast<size_t>(frame - 1)); };

    EXPECT_EQ(at(2)["state"], "menu");
    EXPECT_EQ(at(3)["state"], "menu") << "'P' must not start the game";
    EXPECT_EQ(at(4)["state"], "game");
    EXPECT_EQ(at(4).Int("level"), 1);
    EXPECT_EQ(at(4)["name"], "Test Level 1");
    EXPECT_EQ(at(4).Int("planets"), 2);
    for (int level = 2; level <= 9; ++level) {
        EXPECT_EQ(at(4 + level).Int("level"), level);
        EXPECT_EQ(at(4 + level)["name"], "Test Level " + std::to_string(level));
    }
    // Six frames after reaching level 9 the game is still in play, so it is the press on frame 20
    // that brings up the completion screen.
    EXPECT_EQ(at(19)["state"], "game");
    EXPECT_EQ(at(20)["state"], "complete");
    EXPECT_EQ(at(22)["state"], "menu");
    EXPECT_EQ(run.frames.size(), 23u) << "Esc on the title ends the program before frame 24 runs";
    EXPECT_EQ(run.final["quit"], "true");
}

TEST(GameFlow, RestartPutsTheLevelBackAsTheFileSays) {
    GameRoot root("restart");
    root.AddTestLevels();
    // Thrust up from below the first planet until the ship flies into it and picks up a cable.
    const std::string script =
        "2 char p\n"
        "4 key down up\n"
        "40 key up up\n"
        "60 char r\n";
    const ReplayRun run = RunReplay(root, {"--seed", "3", "--frames", "62"}, script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.frames.size(), 62u);
    // Index 58 is frame 59, the last one before 'r' arrives. Without a cable and ropes here, the
    // checks after the restart would prove nothing.
    const ReportLine& flying = run.frames.at(58);
    EXPECT_EQ(flying["cable"], "true") << "the ship should have picked up a cable";
    EXPECT_GT(flying.Int("ropes"), 0);
    // Frame 60 itself: the restart already shows in the report of the frame that received the key.
    const ReportLine& restarted = run.frames.at(59);
    EXPECT_EQ(restarted.Int("level"), 1);
    EXPECT_EQ(restarted["cable"], "false");
    EXPECT_EQ(restarted.Int("ropes"), 0);
    EXPECT_EQ(restarted["ship"], "[200,420]");
}

TEST(GameFlow, ALevelWithoutPlanetsCompletesAfterThreeSeconds) {
    GameRoot root("empty-level");
    root.AddLevel(1, "Name=Nothing here\n");
    root.AddLevel(2, "Name=Second\nPlanet=100,100,0\nPlanet=900,600,0\nPlayer=500,400\n");
    // 1/50 s frames: three seconds of game time are 150 frames after the level starts.
    const ReplayRun run = RunReplay(root, {"--seed", "4", "--dt", "0.02", "--frames", "200"}, "2 char p\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.frames.size(), 200u);
    // Zero means level 2 was never seen, which fails the lower bound below. Once set, the value
    // stays, so it holds the first frame on level 2 and not the last.
    int advancedAt = 0;
    for (const ReportLine& line : run.frames)
        if (line["state"] == "game" && line.Int("level") == 2 && !advancedAt) advancedAt = line.Int("frame");
    // Play starts on frame 2 and 3 s / 0.02 s is 150 frames, so frame 152 is the earliest.
    EXPECT_GE(advancedAt, 2 + 150);
    EXPECT_LE(advancedAt, 2 + 152);  // float sums of 0.02 may land a frame either side
    EXPECT_EQ(run.frames.back()["name"], "Second");
}

TEST(GameFlow, BadArgumentsAndScriptLinesExitWithTwo) {
    GameRoot root("bad-input");
    const ReplayRun badOption = RunReplay(root, {"--frames", "ten"});
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_NE(badOption.errors.find("--frames"), std::string::npos) << badOption.errors;
    const ReplayRun badLine = RunReplay(root, {"--frames", "5"}, "1 char p\n2 fly away\n");
    EXPECT_EQ(badLine.exitCode, 2);
    EXPECT_NE(badLine.errors.find("script.txt:2:"), std::string::npos) << badLine.errors;
}

}  // namespace
