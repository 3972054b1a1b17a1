/*
 * Runs the game on a virtual desktop of its own and finds its window. Start makes the screen and a
 * scratch folder, then calls Launch, which can run again with the same config and data folders. A
 * skip or fatal failure leaves only the function it happens in, so tests check for both after each
 * call.
 */
#include "tests/desktop/game_on_desktop.h"

#include <unistd.h>

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

bool IsFullscreen(const WindowGeometry& g) { return g.state.find("_NET_WM_STATE_FULLSCREEN") != std::string::npos; }

bool HasFrame(const WindowGeometry& g) { return g.frame.size() == 4 && g.frame[2] > 0; }

void GameOnDesktop::Start(int width, int height, const std::string& option) {
    desktop = std::make_unique<DesktopSession>(width, height);
    if (!desktop->Ready()) GTEST_SKIP() << "no virtual desktop: " << desktop->Problem();
    scratch = fs::temp_directory_path() / ("tetherlink-desktop-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    Launch(option);
}

void GameOnDesktop::Launch(const std::string& option) {
    std::vector<std::string> command = {TETHERLINK_GAME};
    if (!option.empty()) command.push_back(option);
    game = desktop->Launch(command,
                           {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                            "XDG_CONFIG_HOME=" + (scratch / "c").string(), "XDG_DATA_HOME=" + (scratch / "d").string()},
                           TETHERLINK_SOURCE_DIR);
    const bool fullscreen = option == "--fullscreen";
    const auto found = desktop->FindWindow("Orbweave", 30, fullscreen ? IsFullscreen : HasFrame);
    ASSERT_TRUE(found) << "the game's window did not appear" << (fullscreen ? " in fullscreen" : " framed");
    window = *found;
    // After a --fullscreen start this holds the fullscreen geometry.
    framed = desktop->Geometry(window);
    desktop->Run("xdotool windowactivate --sync " + window);
}

void GameOnDesktop::TearDown() {
    // Destroying the session stops the game first, so it no longer runs when its folders are
    // deleted.
    desktop.reset();
    std::error_code ignored;
    if (!scratch.empty()) fs::remove_all(scratch, ignored);
}
