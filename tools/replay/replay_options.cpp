// Parsing the harness command line: every value checked, nothing guessed.
#include "tools/replay/replay_options.h"

#include <cmath>

#include "tools/replay/whole_number.h"

const char* const ReplayUsage =
    "usage: tetherlink-replay [--root DIR] [--seed N] [--dt SECONDS] [--frames N]\n"
    "                         [--input FILE] [--shot FRAME:FILE.png]... [--autopilot]\n"
    "                         [--lose-device FRAME]... [--report FILE] [--level N]\n"
    "                         [--realtime] [--config-dir DIR]\n";

namespace {

// A frame time must move the game's clock: its float timers stop advancing long before the
// counter's nanosecond ticks would.
constexpr double kShortestFrame = 0.0001, kLongestFrame = 10;

bool ParseSeconds(const std::string& text, double& value) {
    size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(value) && value >= kShortestFrame && value <= kLongestFrame;
}

// A shot past the last frame would never be taken.
bool ShotsWithinRun(const ReplayOptions& options, std::string& error) {
    for (const ScreenshotRequest& shot : options.shots) {
        if (!options.frames || shot.frame <= *options.frames) continue;
        error = "--shot " + std::to_string(shot.frame) + ":" + shot.file + " lies past the last frame (--frames " +
                std::to_string(*options.frames) + ")";
        return false;
    }
    return true;
}

}  // namespace

std::optional<ReplayOptions> ParseReplayOptions(const std::vector<std::string>& args, std::string& error) {
    ReplayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--autopilot" || arg == "--realtime") {
            (arg == "--autopilot" ? options.autopilot : options.realtime) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg.rfind("--", 0) == 0 ? "option " + arg + " needs a value" : "unexpected argument " + arg;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        auto bad = [&](const char* what) {
            error = "bad value for " + arg + ": '" + value + "' (" + what + ")";
            return std::nullopt;
        };
        if (arg == "--root") {
            options.root = value;
        } else if (arg == "--seed") {
            unsigned seed;
            if (!ParseWholeNumber(value, seed)) return bad("expected a whole number");
            options.seed = seed;
        } else if (arg == "--dt") {
            if (!ParseSeconds(value, options.dt)) return bad("expected seconds from 0.0001 to 10");
        } else if (arg == "--frames") {
            int frames;  // the game counts its frame passes in an int
            if (!ParseWholeNumber(value, frames) || frames < 0)
                return bad("expected a frame count from 0 to 2147483647");
            options.frames = frames;
        } else if (arg == "--input") {
            options.inputFile = value;
        } else if (arg == "--shot") {
            const size_t colon = value.find(':');
            int frame;
            if (colon == std::string::npos || !ParseWholeNumber(value.substr(0, colon), frame) || frame < 1 ||
                colon + 1 == value.size())
                return bad("expected FRAME:FILE.png with a frame from 1");
            options.shots.push_back({frame, value.substr(colon + 1)});
        } else if (arg == "--lose-device") {
            int frame;
            if (!ParseWholeNumber(value, frame) || frame < 1) return bad("expected a frame number from 1");
            options.loseDeviceFrames.push_back(frame);
        } else if (arg == "--level") {
            int level;
            if (!ParseWholeNumber(value, level) || level < 1 || level > 9) return bad("expected a level from 1 to 9");
            options.startLevel = level;
        } else if (arg == "--report") {
            options.reportFile = value;
        } else if (arg == "--config-dir") {
            options.configDir = value;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    if (!ShotsWithinRun(options, error)) return std::nullopt;
    return options;
}
