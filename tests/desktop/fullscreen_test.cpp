// The real game in a window under openbox: Alt+Enter to desktop fullscreen and back to the same frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/desktop/desktop_session.h"

namespace fs = std::filesystem;

namespace {

bool IsFullscreen(const WindowGeometry& g) { return g.state.find("_NET_WM_STATE_FULLSCREEN") != std::string::npos; }

bool HasFrame(const WindowGeometry& g) { return g.frame.size() == 4 && g.frame[2] > 0; }

class Fullscreen : public testing::Test {
protected:
    void SetUp() override {
        if (!desktop.Ready()) GTEST_SKIP() << "no virtual desktop: " << desktop.Problem();
        scratch = fs::temp_directory_path() / ("tetherlink-desktop-" + std::to_string(getpid()));
        fs::create_directories(scratch);
        desktop.Launch({TETHERLINK_GAME},
                       {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + (scratch / "c").string(),
                        "XDG_DATA_HOME=" + (scratch / "d").string()},
                       TETHERLINK_SOURCE_DIR);
        const auto found = desktop.FindWindow("Orbweave", 20);
        ASSERT_TRUE(found) << "the game's window did not appear";
        window = *found;
        desktop.Run("xdotool windowactivate --sync " + window);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!scratch.empty()) fs::remove_all(scratch, ignored);
    }
    void AltEnter() { desktop.Run("xdotool key alt+Return"); }

    DesktopSession desktop{1920, 1080};
    fs::path scratch;
    std::string window;
};

TEST_F(Fullscreen, AltEnterFillsTheScreenAndComesBackToTheSameFrame) {
    const WindowGeometry before = desktop.WaitFor(window, 10, HasFrame);
    ASSERT_TRUE(HasFrame(before)) << "the window manager never framed the window";
    EXPECT_EQ(before.width, 1024);
    EXPECT_EQ(before.height, 768);

    AltEnter();
    const WindowGeometry full = desktop.WaitFor(
        window, 10, [](const WindowGeometry& g) { return IsFullscreen(g) && g.width == 1920 && g.height == 1080; });
    ASSERT_TRUE(IsFullscreen(full)) << full.state;
    EXPECT_EQ(full.width, 1920);
    EXPECT_EQ(full.height, 1080);

    AltEnter();
    const WindowGeometry after = desktop.WaitFor(window, 10, [&](const WindowGeometry& g) { return g == before; });
    EXPECT_FALSE(IsFullscreen(after)) << after.state;
    ASSERT_EQ(after.frame, before.frame) << "the frame was lost";
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

}  // namespace
