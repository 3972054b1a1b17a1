// The real game in a window under openbox: its first size on small screens, Alt+Enter to desktop
// fullscreen and back to the same frame, and quitting from fullscreen.
#include "tests/desktop/game_on_desktop.h"

namespace {

TEST_F(GameOnDesktop, AltEnterFillsTheScreenAndComesBackToTheSameFrame) {
    Start(1920, 1080);
    if (IsSkipped() || HasFatalFailure()) return;
    const WindowGeometry before = framed;
    EXPECT_EQ(before.width, 1024);
    EXPECT_EQ(before.height, 768);

    desktop->Run("xdotool key alt+Return");
    const WindowGeometry full = desktop->WaitFor(
        window, 10, [](const WindowGeometry& g) { return IsFullscreen(g) && g.width == 1920 && g.height == 1080; });
    ASSERT_TRUE(IsFullscreen(full)) << full.state;
    EXPECT_EQ(full.width, 1920);
    EXPECT_EQ(full.height, 1080);

    desktop->Run("xdotool key alt+Return");
    const WindowGeometry after = desktop->WaitFor(window, 10, [&](const WindowGeometry& g) { return g == before; });
    EXPECT_FALSE(IsFullscreen(after)) << after.state;
    ASSERT_EQ(after.frame, before.frame) << "the frame was lost";
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

TEST_F(GameOnDesktop, TheFullscreenOptionStartsInFullscreenAndAltEnterFramesTheWindow) {
    Start(1280, 1024, "--fullscreen");
    if (IsSkipped() || HasFatalFailure()) return;
    desktop->Run("xdotool key alt+Return");
    const WindowGeometry windowed = desktop->WaitFor(
        window, 10, [](const WindowGeometry& g) { return HasFrame(g) && g.width == 1024 && g.height == 768; });
    EXPECT_TRUE(HasFrame(windowed)) << "the window came back without its frame";
    EXPECT_EQ(windowed.width, 1024);
    EXPECT_EQ(windowed.height, 768);
}

// The window manager is still letting the window go as the game ends: every quit from fullscreen
// ends the game cleanly. Each run goes to fullscreen as a player would, and the next run is told to
// start framed, whatever the last one remembered.
TEST_F(GameOnDesktop, QuittingFromFullscreenAlwaysEndsCleanly) {
    constexpr int Runs = 20;
    Start(1280, 1024, "--windowed");
    for (int run = 0; run < Runs && !IsSkipped() && !HasFatalFailure(); ++run) {
        if (run > 0) Launch("--windowed");
        if (HasFatalFailure()) break;
        desktop->Run("xdotool key alt+Return");
        ASSERT_TRUE(IsFullscreen(desktop->WaitFor(window, 10, IsFullscreen))) << "run " << run;
        desktop->Run("xdotool key Escape");
        ASSERT_EQ(desktop->ExitStatusWithin(game, 10), 0) << "run " << run;
    }
}

// The framed window lies on a screen of the width and height, with the picture's shape.
void ExpectFitsWithItsFrame(const WindowGeometry& g, int width, int height) {
    ASSERT_EQ(g.frame.size(), 4u) << "the window went away";
    const int left = g.frame[0], right = g.frame[1], top = g.frame[2], bottom = g.frame[3];
    EXPECT_GE(g.x - left, 0);
    EXPECT_GE(g.y - top, 0);
    EXPECT_LE(g.x + g.width + right, width);
    EXPECT_LE(g.y + g.height + bottom, height);
    EXPECT_NEAR(g.width * 3, g.height * 4, 4) << g.width << "x" << g.height;
}

// With its frame the 1024×768 window is taller than a 1366×768 laptop screen.
TEST_F(GameOnDesktop, OnALaptopScreenTheFramedWindowFitsAndKeepsItsShape) {
    Start(1366, 768);
    if (IsSkipped() || HasFatalFailure()) return;
    const WindowGeometry g = desktop->WaitFor(window, 10, [](const WindowGeometry& w) { return w.height < 768; });
    ExpectFitsWithItsFrame(g, 1366, 768);
}

// Started in fullscreen, the window has not been shown with its frame before Alt+Enter.
TEST_F(GameOnDesktop, OnALaptopScreenTheWindowLeftFromAFullscreenStartFits) {
    Start(1366, 768, "--fullscreen");
    if (IsSkipped() || HasFatalFailure()) return;
    desktop->Run("xdotool key alt+Return");
    const WindowGeometry g = desktop->WaitFor(
        window, 20, [](const WindowGeometry& w) { return HasFrame(w) && w.height + w.frame[2] + w.frame[3] <= 768; });
    EXPECT_TRUE(HasFrame(g)) << "the window came back without its frame";
    ExpectFitsWithItsFrame(g, 1366, 768);
}

}  // namespace
