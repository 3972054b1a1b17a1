// A window made far larger than the game allows, by a program that ignores its limits: the game
// keeps running and quits cleanly.
#include <signal.h>
#include <sys/wait.h>

#include "tests/desktop/game_on_desktop.h"

namespace {

// The exit status once the game has ended within `seconds`; nothing while it still runs.
std::optional<int> ExitStatusWithin(pid_t game, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        PauseSeconds(0.1);
    }
    return std::nullopt;
}

TEST_F(GameOnDesktop, AWindowSizedFarBeyondItsLimitKeepsTheGameRunning) {
    Start(1280, 1024);
    if (IsSkipped() || HasFatalFailure()) return;
    // X keeps 16 bits of a size: this asks for 34464 pixels a side.
    desktop->Run("xdotool windowsize " + window + " 100000 100000");
    EXPECT_FALSE(ExitStatusWithin(game, 3)) << "the game ended on a huge window";
    desktop->Run("xdotool windowsize " + window + " 1024 768; xdotool windowactivate --sync " + window);
    desktop->Run("xdotool key Escape");
    EXPECT_EQ(ExitStatusWithin(game, 10), 0);
}

}  // namespace
