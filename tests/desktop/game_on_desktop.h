// The real game started on a fresh virtual screen under openbox, for the tests that watch its window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/desktop/desktop_session.h"

bool IsFullscreen(const WindowGeometry& g);
bool HasFrame(const WindowGeometry& g);

class GameOnDesktop : public testing::Test {
protected:
    // Starts the game on a fresh screen of this size and waits for its window: in fullscreen with
    // --fullscreen, else framed. Skips when the screen cannot start.
    void Start(int width, int height, const std::string& option = "");
    // Starts the game again on the same screen, once the last one has ended.
    void Launch(const std::string& option = "");
    void TearDown() override;

    std::unique_ptr<DesktopSession> desktop;
    std::filesystem::path scratch;
    std::string window;
    WindowGeometry framed;
    pid_t game = -1;
};
