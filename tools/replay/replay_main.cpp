// tetherlink-replay: the real game, headless, driven by a script and reporting every frame.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/application.h"
#include "platform/host/gnu_options.h"
#include "platform/host/harness.h"
#include "platform/win32/exit.h"
#include "platform/win32/win32.h"
#include "tools/replay/replay_driver.h"
#include "tools/replay/replay_interrupt.h"

namespace {

// A run that cannot start: one line, exit 2 (a wrong command line gets BadUsage's hint as well).
int Fail(const std::string& message) {
    std::fprintf(stderr, "tetherlink-replay: %s\n", message.c_str());
    return 2;
}

// Output and input files are named relative to where the harness was started, not to --root.
std::string Absolute(const std::string& path) { return path.empty() ? path : std::filesystem::absolute(path).string(); }

// Standard output on a full disk fails only when flushed.
bool StandardOutputWritten() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "tetherlink-replay: cannot write standard output: %s\n", std::strerror(errno));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CatchInterrupts();
    std::string error;
    auto options = ParseReplayOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return BadUsage("tetherlink-replay", ReplayUsage, error);
    if (options->help) return PrintHelp(ReplayUsage);
    if (options->version) return PrintVersion("tetherlink-replay");

    InputScript script;
    if (!options->inputFile.empty()) {
        std::ifstream in(options->inputFile, std::ios::binary);
        if (!in) return Fail("cannot read input script " + options->inputFile);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = ParseInputScript(text.str(), options->inputFile, error);
        if (!parsed) return Fail(error);
        script = std::move(*parsed);
    }
    for (ScreenshotRequest& shot : options->shots) shot.file = Absolute(shot.file);
    if (!options->configDir.empty()) g_App.shell.files.UseFolder(Absolute(options->configDir));
    // Without saved files the harness plays the game as first made, which the golden runs record.
    g_App.commandLine.classic = options->classic || options->configDir.empty();

    FILE* report = nullptr;
    if (!options->reportFile.empty()) {
        report = std::fopen(options->reportFile.c_str(), "w");
        if (!report) return Fail("cannot write report " + options->reportFile);
    }
    if (chdir(options->root.c_str()) != 0) return Fail("cannot enter root " + options->root);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options->seed) srand(*options->seed);
    HarnessSetFixedFrameTime(options->dt);

    ReplayDriver driver(*options, std::move(script), report);
    driver.Install();
    const int result = PlatformExitCode(WinMain(nullptr, nullptr, nullptr, 0));

    FrameReport last = driver.LastReport();
    // A signal that came after the last frame's line still marks the run.
    last.interrupted = CaughtInterrupt() != 0;
    std::printf("%s\n", FrameReportJson(last, true).c_str());
    bool complete = driver.Complete();
    complete = StandardOutputWritten() && complete;
    if (report) std::fclose(report);  // every line was flushed and checked as it was written
    if (CaughtInterrupt()) return 128 + CaughtInterrupt();
    if (result != 0) return result;
    return complete ? 0 : 1;
}
