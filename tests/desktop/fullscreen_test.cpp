// The real game in a window under openbox: its first size on small screens, and Alt+Enter to desktop
// fullscreen and back to the same frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "tests/desktop/desktop_session.h"

namespace fs = std::filesystem;

namespace {

bool IsFullscreen(const WindowGeometry& g) { return g.state.find("_NET_WM_STATE_FULLSCREEN") != std::string::npos; }

bool HasFrame(const WindowGeometry& g) { return g.frame.size() == 4 && g.frame[2] > 0; }

class GameOnDesktop : public testing::Test {
protected:
    // Starts the game on a fresh screen of this size and waits for its window: framed, or in fullscreen
    // when an option is given.
    void Start(int width, int height, const std::string& option = "") {
        desktop = std::make_unique<DesktopSession>(width, height);
        if (!desktop->Ready()) GTEST_SKIP() << "no virtual desktop: " << desktop->Problem();
        scratch = fs::temp_directory_path() / ("tetherlink-desktop-" + std::to_string(getpid()));
        fs::create_directories(scratch);
        std::vector<std::string> command = {TETHERLINK_GAME};
        if (!option.empty()) command.push_back(option);
        desktop->Launch(command,
                        {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + (scratch / "c").string(),
                         "XDG_DATA_HOME=" + (scratch / "d").string()},
                        TETHERLINK_SOURCE_DIR);
        const auto found = desktop->FindWindow("Orbweave", 30, option.empty() ? HasFrame : IsFullscreen);
        ASSERT_TRUE(found) << "the game's window did not appear" << (option.empty() ? " framed" : " in fullscreen");
        window = *found;
        framed = desktop->Geometry(window);
        desktop->Run("xdotool windowactivate --sync " + window);
    }
    void TearDown() override {
        desktop.reset();
        std::error_code ignored;
        if (!scratch.empty()) fs::remove_all(scratch, ignored);
    }

    std::unique_ptr<DesktopSession> desktop;
    fs::path scratch;
    std::string window;
    WindowGeometry framed;
};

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

// With its frame the 1024×768 window is taller than a 1366×768 laptop screen.
TEST_F(GameOnDesktop, OnALaptopScreenTheFramedWindowFitsAndKeepsItsShape) {
    Start(1366, 768);
    if (IsSkipped() || HasFatalFailure()) return;
    const WindowGeometry g = desktop->WaitFor(window, 10, [](const WindowGeometry& w) { return w.height < 768; });
    ASSERT_EQ(g.frame.size(), 4u) << "the window went away";
    const int left = g.frame[0], right = g.frame[1], top = g.frame[2], bottom = g.frame[3];
    EXPECT_GE(g.x - left, 0);
    EXPECT_GE(g.y - top, 0);
    EXPECT_LE(g.x + g.width + right, 1366);
    EXPECT_LE(g.y + g.height + bottom, 768);
    EXPECT_NEAR(g.width * 3, g.height * 4, 4) << g.width << "x" << g.height;
}

}  // namespace
