// For the tests of best times, runs, the watch and the ghost: a game root with the test levels
// and a folder for the saved files, the autopilot flown through it, and the run files it left.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

// The autopilot finishes the first three test levels well within this, at either time step.
constexpr int ThreeLevels = 2600;

// "N complete SECONDS", a run file's last line: the frame and the time as written.
inline std::pair<long, std::string> RecordedCompletion(const std::filesystem::path& run) {
    const std::string text = testing_support::ReadWholeFile(run);
    const size_t line = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
    std::istringstream words(text.substr(line == std::string::npos ? 0 : line + 1));
    long frame = 0;
    std::string complete, seconds;
    words >> frame >> complete >> seconds;
    EXPECT_EQ(complete, "complete") << run;
    return {frame, seconds};
}

struct RecordsRoot {
    explicit RecordsRoot(const std::string& name) : root(name), config(root.Path() / "config") { root.AddTestLevels(); }
    ReplayRun Pilot(const std::string& dt, int frames = ThreeLevels) {
        return RunReplay(
            root, {"--autopilot", "--frames", std::to_string(frames), "--dt", dt, "--config-dir", config.string()});
    }
    // A script (a run file's text or any other) played as a fresh game, with `more` arguments.
    ReplayRun Play(const std::string& script, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--config-dir", config.string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunReplay(root, args, script);
    }
    ReplayRun Replay(const std::filesystem::path& run, std::vector<std::string> more = {}) {
        return Play(testing_support::ReadWholeFile(run), std::move(more));
    }
    // The run files by level.
    std::map<int, std::filesystem::path> Runs() const {
        std::map<int, std::filesystem::path> runs;
        if (!std::filesystem::exists(config / "runs")) return runs;
        // levelN-HASH.run, HASH sixteen hex digits.
        for (const auto& entry : std::filesystem::directory_iterator(config / "runs")) {
            const std::string name = entry.path().filename().string();
            const bool named = name.size() == 27 && name.compare(0, 5, "level") == 0 && std::isdigit(name[5]) &&
                               name[6] == '-' && name.compare(23, 4, ".run") == 0 &&
                               name.find_first_not_of("0123456789abcdef", 7) == 23;
            if (named) runs[name[5] - '0'] = entry.path();
        }
        return runs;
    }
    // The records' and every run file's text by name.
    std::map<std::string, std::string> Saved() const {
        std::map<std::string, std::string> files = {
            {"records.ini", testing_support::ReadWholeFile(config / "records.ini")}};
        for (const auto& [level, file] : Runs()) files[file.filename().string()] = testing_support::ReadWholeFile(file);
        return files;
    }
    GameRoot root;
    std::filesystem::path config;
};
