#include "tests/desktop/desktop_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

bool OnPath(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

int FieldAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + label.size()));
}

}  // namespace

void PauseSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

namespace {

// Asks a program to end, and ends it when it does not within a few seconds (a program stuck in a
// call to the X server never reads its quit event).
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int tries = 0; tries < 50; ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        PauseSeconds(0.1);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

DesktopSession::DesktopSession(int width, int height) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"}) {
        if (!OnPath(tool)) {
            problem = std::string(tool) + " is not installed";
            return;
        }
    }
    // Xvfb picks a free display and writes its number to the pipe.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]),
                          screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // -noreset: Xvfb would otherwise reset when the first client leaves and fail writing its number again.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    started.push_back(xvfb);
    char number[16] = {};
    // The read end stays open while Xvfb runs: a write to a closed pipe would end it.
    numberPipe = pipeFds[0];
    const ssize_t got = read(numberPipe, number, sizeof number - 1);
    if (got <= 0) {
        problem = "Xvfb did not start";
        return;
    }
    // Formatted in C: building it from std::strings trips a false -Wrestrict in GCC 12 at -O2.
    char name[24];
    std::snprintf(name, sizeof name, ":%d", std::atoi(number));
    display = name;
    // openbox claims the screen before it is ready to manage windows: a window mapped in between is
    // never managed (and SDL waits for ever for it to show). Its --startup command runs once it is ready.
    const fs::path marker = fs::temp_directory_path() / ("tetherlink-openbox-" + std::to_string(getpid()) + name);
    fs::remove(marker);
    Launch({"sh", "-c", "exec openbox --startup 'touch " + marker.string() + "' >/dev/null 2>&1"}, {},
           fs::current_path());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ready && std::chrono::steady_clock::now() < deadline) {
        ready =
            fs::exists(marker) && Run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
        if (!ready) PauseSeconds(0.1);
    }
    std::error_code ignored;
    fs::remove(marker, ignored);
    if (!ready) problem = "openbox did not start on " + display;
}

DesktopSession::~DesktopSession() {
    for (auto pid = started.rbegin(); pid != started.rend(); ++pid) Stop(*pid);
    if (numberPipe >= 0) close(numberPipe);
}

pid_t DesktopSession::Launch(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                             const fs::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("DISPLAY", display.c_str(), 1);
        for (const std::string& pair : environment) putenv(const_cast<char*>(pair.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    started.push_back(pid);
    return pid;
}

std::optional<int> DesktopSession::ExitStatusWithin(pid_t pid, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // Ended and reaped: there is nothing left to stop.
            std::erase(started, pid);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        PauseSeconds(0.1);
    }
    return std::nullopt;
}

std::string DesktopSession::Run(const std::string& command) const {
    std::string output;
    FILE* pipe = popen(("DISPLAY=" + display + " " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
    return output;
}

WindowGeometry DesktopSession::Geometry(const std::string& window) const {
    WindowGeometry g;
    const std::string info = Run("xwininfo -id " + window);
    g.x = FieldAfter(info, "Absolute upper-left X:");
    g.y = FieldAfter(info, "Absolute upper-left Y:");
    g.width = FieldAfter(info, "Width:");
    g.height = FieldAfter(info, "Height:");
    const std::string extents = Run("xprop -id " + window + " _NET_FRAME_EXTENTS");
    if (const size_t equals = extents.find('='); equals != std::string::npos) {
        std::istringstream numbers(extents.substr(equals + 1));
        for (std::string n; std::getline(numbers, n, ',');) g.frame.push_back(std::stoi(n));
    }
    g.state = Run("xprop -id " + window + " _NET_WM_STATE");
    return g;
}

Picture DesktopSession::Screenshot() const {
    const fs::path file = fs::temp_directory_path() / ("tetherlink-screen-" + std::to_string(getpid()) + ".png");
    Run("import -window root " + file.string());
    Picture shot = LoadPicture(file.string());
    std::error_code ignored;
    fs::remove(file, ignored);
    return shot;
}
