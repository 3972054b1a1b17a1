// What the shell's end-to-end tests share: a root with the test levels and a folder for the saved
// files, and a frame of a run by its number.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/replay_runner.h"

// The harness with --config-dir plays as a fresh game would, with every addition.
struct ShellRoot {
    explicit ShellRoot(const std::string& name) : root(name), config(root.Path() / "config") { root.AddTestLevels(); }
    ReplayRun Run(const std::string& script, int frames) {
        return RunReplay(root, {"--frames", std::to_string(frames), "--config-dir", config.string()}, script);
    }
    GameRoot root;
    std::filesystem::path config;
};

inline const ReportLine& At(const ReplayRun& run, int frame) { return run.frames.at(static_cast<size_t>(frame - 1)); }
