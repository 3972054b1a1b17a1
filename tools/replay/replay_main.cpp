// tetherlink-replay: the real game, headless, driven by a script and reporting every frame.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/application.h"
#include "app/level_hash.h"
#include "platform/host/gnu_options.h"
#include "platform/host/harness.h"
#include "platform/win32/exit.h"
#include "platform/win32/win32.h"
#include "tools/replay/replay_driver.h"
#include "tools/replay/replay_interrupt.h"
#include "tools/replay/script_file.h"

namespace {

constexpr const char* Program = "tetherlink-replay";

// A run that cannot start: one line, exit 2 (a wrong command line gets BadUsage's hint as well).
int Fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", Program, message.c_str());
    return 2;
}

// Output and input files are named relative to where the harness was started, not to --root.
std::string Absolute(const std::string& path) { return path.empty() ? path : std::filesystem::absolute(path).string(); }

// Events the run never reaches are worth a word, not a failure: a script may well outlast a short run.
void WarnOfEventsPastTheEnd(const InputScript& script, const std::optional<long>& frames) {
    if (!frames) return;
    const auto late = script.upper_bound(*frames);
    if (late == script.end()) return;
    std::fprintf(
        stderr,
        "%s: the script's events from frame %ld on are not delivered: the run ends after frame %ld (--frames)\n",
        Program, late->first, *frames);
}

// A recorded run begins in its level, built from its seed; a level file changed since is worth a word.
void StartRecordedRun(const InputScript& script) {
    const RunCheck run(script);
    if (!run.IsRun()) return;
    const ScriptEvent& start = *run.Start();
    g_App.shell.StartWithRun({start.x, start.randomState, static_cast<float>(start.seconds)});
    if (LevelFileHash(start.x) != start.hash)
        std::fprintf(stderr, "%s: the file of level %d is not the one the run was recorded with (%s)\n", Program,
                     start.x, start.hash.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    CatchInterrupts();
    std::string error;
    auto options = ParseReplayOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return BadUsage(Program, ReplayUsage, error);
    if (options->help) return PrintHelp(Program, ReplayUsage);
    if (options->version) return PrintVersion(Program);

    InputScript script;
    if (!options->inputFile.empty()) {
        const auto text = ReadScriptFile(options->inputFile, error);
        if (!text) return Fail("cannot read input script " + Printable(options->inputFile) + ": " + error);
        auto parsed = ParseInputScript(*text, options->inputFile, error);
        if (!parsed) return Fail(Printable(error));
        script = std::move(*parsed);
        WarnOfEventsPastTheEnd(script, options->frames);
    }
    for (ScreenshotRequest& shot : options->shots) shot.file = Absolute(shot.file);
    if (!options->configDir.empty()) g_App.shell.files.UseFolder(Absolute(options->configDir));
    // Without saved files the harness plays the game as first made, which the golden runs record.
    g_App.commandLine.classic = options->classic || options->configDir.empty();
    if (options->edit) g_App.commandLine.edit = Absolute(*options->edit);
    if (!options->set.empty()) g_App.commandLine.levels = Absolute(options->set);

    FILE* report = nullptr;
    if (!options->reportFile.empty()) {
        report = std::fopen(options->reportFile.c_str(), "w");
        if (!report) return Fail("cannot write report " + Printable(options->reportFile));
    }
    if (chdir(options->root.c_str()) != 0) return Fail("cannot enter root " + Printable(options->root));

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options->seed) srand(*options->seed);
    HarnessSetFixedFrameTime(options->dt);
    StartRecordedRun(script);

    ReplayDriver driver(*options, std::move(script), report);
    driver.Install();
    const int result = PlatformExitCode(WinMain(nullptr, nullptr, nullptr, 0));

    FrameReport last = driver.LastReport();
    // A signal that came after the last frame's line still marks the run.
    last.interrupted = CaughtInterrupt() != 0;
    std::printf("%s\n", FrameReportJson(last, true).c_str());
    bool complete = driver.Complete();
    complete = StandardOutputWritten(Program) && complete;
    if (report) std::fclose(report);  // every line was flushed and checked as it was written
    if (CaughtInterrupt()) return 128 + CaughtInterrupt();
    if (result != 0) return result;
    return complete ? 0 : 1;
}
