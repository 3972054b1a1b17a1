// The window is named for the desktop: its X11 class and Wayland app id are the desktop entry's
// StartupWMClass, which docks use to match the running game to its entry and icon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/win32_video.h"

namespace {

std::string StartupWmClass() {
    std::ifstream in(std::string(TETHERLINK_SOURCE_DIR) + "/dist/org.tetherlink.Tetherlink.desktop");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch match;
    const std::string entry = text.str();
    return std::regex_search(entry, match, std::regex("\nStartupWMClass=([^\n]*)")) ? match[1].str() : "";
}

TEST(AppId, VideoStartsUnderTheDesktopEntrysWindowClass) {
    ASSERT_TRUE(PlatformVideoAvailable());
    ASSERT_EQ(StartupWmClass(), "org.tetherlink.Tetherlink");
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        const char* value = std::getenv(variable);
        ASSERT_NE(value, nullptr) << variable;
        EXPECT_EQ(value, StartupWmClass()) << variable;
    }
}

}  // namespace
