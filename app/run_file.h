// Reading a recorded run back in the game, for the watch and the ghost: the lines the recorder
// writes (see run_recorder.h), strictly; anything else makes the file one to skip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32.h"

struct RunInput {
    UINT message;
    WPARAM wParam;
};

struct ShipPose {
    int x, y;
    float angle;
    double seconds;  // into the level
};

struct RunFile {
    struct Frame {
        float step = 0;
        std::optional<std::uint32_t> check;  // the World's fingerprint after it
        std::vector<RunInput> inputs;        // before the frame, in order
        std::optional<ShipPose> ship;        // after it
    };
    int level = 0;
    std::string hash;
    std::string randomState;
    float stepClock = 0;
    std::vector<Frame> frames;  // frame 1 first
    double seconds = 0;
};

// The script's name of a key the game acts on, and back; empty or 0 for the rest.
std::string RunKeyName(WPARAM key);
WPARAM RunKeyFromName(const std::string& name);

// Where the run's ship was `seconds` into its level: at its last frame that had run that long.
std::optional<ShipPose> ShipAt(const RunFile& run, double seconds);

// Nothing, with the line and what is wrong with it in `why`, for a text that is no whole run.
std::optional<RunFile> ParseRunFile(const std::string& text, std::string& why);
// Reads a run file; one that cannot be read or is damaged is said in one line on standard error,
// left where it is, and gives nothing. A missing file gives nothing silently.
std::optional<RunFile> LoadRunFile(const std::filesystem::path& file);
