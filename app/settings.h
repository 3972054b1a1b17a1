// What the game remembers between runs: the player's settings and the level they left play on,
// as the text of two small INI files. Reading is strict: a file is taken whole or not at all.
#pragma once

#include <optional>
#include <string>

struct Settings {
    static constexpr int VolumeStep = 10;
    bool fullscreen = false;
    int windowWidth = 0;  // 0: the start-up size
    int windowHeight = 0;
    int volume = 100;   // master volume in per cent, a multiple of VolumeStep
    int music = 100;    // the music's share of it, in per cent, a multiple of VolumeStep
    int effects = 100;  // the sound effects' share, likewise
    bool muted = false;
    bool autopause = true;
    bool hud = true;       // the heads-up line over play
    bool marks = false;    // each colour's cables and planets also carry a pattern and a symbol
    bool ghost = true;     // the best run's ship, faint, beside the player's
    bool classic = false;  // the game exactly as first made: no additions at all
    bool operator==(const Settings&) const = default;
};

// The level to continue at (0 when there is none), and the furthest level ever reached (0 before
// the first game; files from before it was kept have none).
struct Progress {
    int level = 0;
    int reached = 0;
    bool operator==(const Progress&) const = default;
};

std::string FormatSettings(const Settings& settings);
// Nothing when a line is not one of the known "key=value" lines with a value in range.
std::optional<Settings> ParseSettings(const std::string& text);

std::string FormatProgress(const Progress& progress);
std::optional<Progress> ParseProgress(const std::string& text);

// The text `ours` with every key whose value `before` already had taken from `onDisk` instead, so
// that what another game wrote since `before` was read survives a write of the keys changed here.
// `onDisk` is a text the matching Parse function accepts.
std::string MergeChangedKeys(const std::string& onDisk, const std::string& before, const std::string& ours);
