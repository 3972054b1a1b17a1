// Command line of tetherlink-replay.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ScreenshotRequest {
    int frame;
    std::string file;
};

struct ReplayOptions {
    std::string root = ".";
    std::optional<unsigned> seed;
    double dt = 1.0 / 60.0;
    std::optional<long> frames;
    std::string inputFile;
    std::vector<ScreenshotRequest> shots;
    bool autopilot = false;
    // Frames paced at dt in wall-clock time instead of run as fast as they go.
    bool realtime = false;
    // The game exactly as first made; always so without --config-dir.
    bool classic = false;
    // Typed into the game as "p" and then "n" until this level is in play.
    std::optional<int> startLevel;
    std::vector<int> loseDeviceFrames;
    std::string reportFile;
    // Where the game's settings.ini and progress.ini are read and written; none are without it.
    std::string configDir;
    // A level set's folder or a level file to play instead of the shipped levels.
    std::string set;
    // Open the editor: on this level file, or on a new level when empty.
    std::optional<std::string> edit;
    bool help = false;     // --help: print the usage and exit
    bool version = false;  // --version: print the version and exit
};

// Parses argv ("--name VALUE" or "--name=VALUE"); on a bad argument returns nothing and writes
// the reason to `error`.
std::optional<ReplayOptions> ParseReplayOptions(const std::vector<std::string>& args, std::string& error);

// The --help text.
extern const char* const ReplayUsage;
