// For the tests of best times, runs, the watch and the ghost: a game root with the test levels
// and a folder for the saved files, the autopilot flown through it, and the run files it left.
#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/replay_runner.h"
#include "tests/support/test_files.h"

// The autopilot finishes the first three test levels well within this, at either time step.
constexpr int ThreeLevels = 2600;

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
        for (const auto& entry : std::filesystem::directory_iterator(config / "runs")) {
            std::smatch level;
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, level, std::regex("level([0-9])-[0-9a-f]{16}\\.run")))
                runs[std::stoi(level[1])] = entry.path();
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
