// The window is named for the desktop: its X11 class and Wayland app id are the desktop entry's
// StartupWMClass, which docks use to match the running game to its entry and icon.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/video.h"
#include "tests/support/test_files.h"

namespace {

std::string StartupWmClass() {
    const std::string entry =
        testing_support::ReadWholeFile(std::string(TETHERLINK_SOURCE_DIR) + "/dist/org.tetherlink.Tetherlink.desktop");
    const std::string key = "\nStartupWMClass=";
    const size_t at = entry.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return entry.substr(from, entry.find('\n', from) - from);
}

void ExpectTheEnvironmentNamesTheWindowClass() {
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        const char* value = std::getenv(variable);
        ASSERT_NE(value, nullptr) << variable;
        EXPECT_EQ(value, StartupWmClass()) << variable;
    }
}

TEST(AppId, VideoStartsUnderTheDesktopEntrysWindowClass) {
    ASSERT_TRUE(PlatformVideoAvailable());
    ASSERT_EQ(StartupWmClass(), "org.tetherlink.Tetherlink");
    ExpectTheEnvironmentNamesTheWindowClass();
}

// The names are in the environment before main, before the sound device's thread can read it, and
// so before video starts: a setenv beside a starting thread's getenv can crash it.
TEST(AppId, IsInTheEnvironmentBeforeAnyThreadStarts) { ExpectTheEnvironmentNamesTheWindowClass(); }

}  // namespace
