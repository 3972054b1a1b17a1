// For the shell's end-to-end tests: a game root with the test levels and a folder for the saved
// files, played through the harness as a fresh game is, and a frame's line of the report.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/replay_runner.h"

struct ShellRoot {
    explicit ShellRoot(const std::string& name) : root(name), config(root.Path() / "config") { root.AddTestLevels(); }
    ReplayRun Run(const std::string& script, int frames) {
        return RunReplay(root, {"--frames", std::to_string(frames), "--config-dir", config.string()}, script);
    }
    GameRoot root;
    std::filesystem::path config;
};

// The report of frame `frame`, counted from 1.
inline const ReportLine& At(const ReplayRun& run, int frame) { return run.frames.at(static_cast<size_t>(frame - 1)); }
