// A window made far larger than the game allows, by a program that ignores its limits: the game
// keeps running and quits cleanly.
#include "tests/desktop/game_on_desktop.h"

namespace {

TEST_F(GameOnDesktop, AWindowSizedFarBeyondItsLimitKeepsTheGameRunning) {
    Start(1280, 1024);
    if (IsSkipped() || HasFatalFailure()) return;
    // X keeps 16 bits of a size: this asks for 34464 pixels a side.
    desktop->Run("xdotool windowsize " + window + " 100000 100000");
    EXPECT_FALSE(desktop->ExitStatusWithin(game, 3)) << "the game ended on a huge window";
    desktop->Run("xdotool windowsize " + window + " 1024 768; xdotool windowactivate --sync " + window);
    desktop->Run("xdotool key Escape");
    EXPECT_EQ(desktop->ExitStatusWithin(game, 10), 0);
}

}  // namespace
