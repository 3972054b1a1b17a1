// A virtual X screen with openbox on it, and the X tools that read its windows.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/png_compare.h"

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<int> frame;  // _NET_FRAME_EXTENTS: left, right, top, bottom
    std::string state;       // _NET_WM_STATE
    bool operator==(const WindowGeometry&) const = default;
};

class DesktopSession {
public:
    // Starts Xvfb with one screen of the size and openbox; Ready() says whether both came up.
    DesktopSession(int width, int height);
    ~DesktopSession();
    bool Ready() const { return ready; }
    // Why the session could not start.
    const std::string& Problem() const { return problem; }

    // Starts a program on the screen with extra environment ("NAME=value"); returns its pid.
    pid_t Launch(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::filesystem::path& folder);
    // The exit status of a program started here once it has ended within `seconds` (128 + the
    // signal for one that was killed); nothing while it still runs.
    std::optional<int> ExitStatusWithin(pid_t pid, double seconds);
    // Runs a shell command on the screen and returns what it printed.
    std::string Run(const std::string& command) const;
    WindowGeometry Geometry(const std::string& window) const;
    // The whole screen as it shows now (taken with ImageMagick's import); not Valid() when that failed.
    Picture Screenshot() const;
    // A window whose title holds `name` and whose geometry satisfies `wanted`, waiting up to `seconds`.
    // Searched again each time: SDL may replace its first window with another for the renderer.
    template <typename Wanted>
    std::optional<std::string> FindWindow(const std::string& name, double seconds, Wanted wanted) const;
    // Waits up to `seconds` until `done` holds for the window's geometry.
    template <typename Done>
    WindowGeometry WaitFor(const std::string& window, double seconds, Done done) const;

private:
    std::string display;
    std::vector<pid_t> started;  // stopped in reverse order
    int numberPipe = -1;
    bool ready = false;
    std::string problem;
};

void PauseSeconds(double seconds);

template <typename Wanted>
std::optional<std::string> DesktopSession::FindWindow(const std::string& name, double seconds, Wanted wanted) const {
    std::string candidate;
    for (double waited = 0; waited < seconds; waited += 0.5) {
        std::istringstream found(Run("xdotool search --name '" + name + "'"));
        std::string match;
        for (std::string id; match.empty() && found >> id;)
            if (wanted(Geometry(id))) match = id;
        // Taken once it is still the one a moment later, past SDL's swap of windows.
        if (!match.empty() && match == candidate) return match;
        candidate = match;
        PauseSeconds(0.5);
    }
    return std::nullopt;
}

template <typename Done>
WindowGeometry DesktopSession::WaitFor(const std::string& window, double seconds, Done done) const {
    WindowGeometry g = Geometry(window);
    for (double waited = 0; waited < seconds && !done(g); waited += 0.1) {
        PauseSeconds(0.1);
        g = Geometry(window);
    }
    return g;
}
