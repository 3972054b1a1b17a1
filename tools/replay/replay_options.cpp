// Parsing the harness command line: every value checked, nothing guessed.
#include "tools/replay/replay_options.h"

#include <cmath>

#include "platform/host/gnu_options.h"
#include "states/level_limit.h"
#include "tools/replay/whole_number.h"

// The limits are plain text here, while the parser tests ShortestFrame, LongestFrame and
// LastLevel: when one of those changes, this text has to follow.
const char* const ReplayUsage =
    "Usage: tetherlink-replay [OPTION]...\n"
    "Play TETHERLINK headless, driven by an input script, and report every frame as JSON.\n"
    "\n"
    "  --root=DIR              play the data in DIR (default: the working directory)\n"
    "  --seed=N                seed the game's random numbers\n"
    "  --dt=SECONDS            game time per frame, 0.0001 to 10 (default 1/60)\n"
    "  --frames=N              stop after N frames\n"
    "  --input=FILE            read the input script from FILE\n"
    "  --shot=FRAME:FILE.png   save a screenshot after FRAME (may be repeated)\n"
    "  --autopilot             let the autopilot play\n"
    "  --lose-device=FRAME     lose the graphics device at FRAME (may be repeated)\n"
    "  --report=FILE           write one JSON line a frame to FILE\n"
    "  --level=N               start at level N, 1 to 9\n"
    "  --realtime              hold the frames to the wall clock too\n"
    "  --config-dir=DIR        read and write settings.ini and progress.ini in DIR, and play as a\n"
    "                          fresh game does; without it the game is played classic\n"
    "  --classic               play classic even with --config-dir\n"
    "  --set=PATH              play the level set in folder PATH, or the level file PATH\n"
    "  --edit[=FILE]           open the level editor, on a new level or on FILE\n"
    "  --help                  show this help and exit\n"
    "  --version               show the version and exit\n"
    "\n"
    "The script format and the report are described in tetherlink-replay(6).\n";

namespace {

// A frame time must move the game's clock: its float timers stop advancing long before the
// counter's nanosecond ticks would.
constexpr double ShortestFrame = 0.0001, LongestFrame = 10;

// std::stod throws when there is no number or one too large for a double, and otherwise stops at
// the first character it cannot use.
bool ParseSeconds(const std::string& text, double& value) {
    size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // Comparing the characters read with the length refuses trailing text: of "1/60" only the "1"
    // is read, one character of four, so a fraction has to be written as a decimal.
    return used == text.size() && std::isfinite(value) && value >= ShortestFrame && value <= LongestFrame;
}

// A shot past the last frame would never be taken.
bool ShotsWithinRun(const ReplayOptions& options, std::string& error) {
    for (const ScreenshotRequest& shot : options.shots) {
        // Without --frames there is no last frame and every shot passes. The last frame itself
        // still counts: --frames=10 allows a shot at 10 and refuses one at 11.
        if (!options.frames || shot.frame <= *options.frames) continue;
        error = "--shot " + std::to_string(shot.frame) + ":" + Printable(shot.file) +
                " lies past the last frame (--frames " + std::to_string(*options.frames) + ")";
        return false;
    }
    return true;
}

// The options that take a value, as "--name VALUE" or "--name=VALUE".
bool TakesValue(const std::string& name) {
    // A name added here needs its own branch in ParseReplayOptions too, because the last else
    // there takes whatever is left as --config-dir.
    for (const char* known : {"--root", "--seed", "--dt", "--frames", "--input", "--shot", "--lose-device", "--level",
                              "--report", "--config-dir", "--set"})
        if (name == known) return true;
    return false;
}

// The options that name a file or a folder: an empty name would quietly mean none.
bool NamesAFile(const std::string& name) {
    // --shot and --edit are not listed because ParseReplayOptions checks their values for an empty
    // name itself.
    for (const char* known : {"--root", "--input", "--report", "--config-dir", "--set"})
        if (name == known) return true;
    return false;
}

}  // namespace

// Walks the words by index, since an option may take the next word as its value. The first error
// ends the parse, so `error` holds one reason. An option given twice keeps its last value, except
// --shot and --lose-device, which collect theirs. After --help or --version the result is returned
// at once, without the check of the shots, but a mistake earlier on the line is still reported.
std::optional<ReplayOptions> ParseReplayOptions(const std::vector<std::string>& args, std::string& error) {
    ReplayOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        // The harness takes no words but options, so after "--" there may be none.
        if (EndsOptions(args[i])) {
            // Leaves the loop rather than the function, so that the shots are still checked
            // against --frames.
            if (i + 1 == args.size()) break;
            error = UnexpectedArgument(args[i + 1]);
            return std::nullopt;
        }
        const OptionWord word = SplitOptionWord(args[i]);
        const std::string& arg = word.name;
        // Null for a name that is no plain switch; the loop then goes on to the options with a
        // value.
        bool* flag = arg == "--autopilot"  ? &options.autopilot
                     : arg == "--realtime" ? &options.realtime
                     : arg == "--classic"  ? &options.classic
                     : arg == "--help"     ? &options.help
                     : arg == "--version"  ? &options.version
                                           : nullptr;
        // The one option whose value may be left out: the editor opens on a new level then.
        if (arg == "--edit") {
            // Only "--edit=FILE" names a file: a word after a bare --edit is read as an argument
            // of its own. An empty name is refused because the empty string stored below means a
            // new level.
            if (word.value && word.value->empty()) {
                error = "bad value for --edit: '' (expected a name)";
                return std::nullopt;
            }
            options.edit = word.value.value_or("");
            continue;
        }
        if (flag) {
            if (word.value) {
                error = UnwantedValue(arg);
                return std::nullopt;
            }
            *flag = true;
            // What follows --help or --version is not read, as GNU programs do.
            if (options.help || options.version) return options;
            continue;
        }
        if (!IsOptionWord(arg) || !TakesValue(arg)) {
            error = IsOptionWord(arg) ? UnrecognizedOption(args[i]) : UnexpectedArgument(arg);
            return std::nullopt;
        }
        // Has to come before the next step, which reads args[i + 1] without a check of its own.
        if (!word.value && i + 1 >= args.size()) {
            error = MissingValue(arg);
            return std::nullopt;
        }
        // Moving i past the value keeps the loop from reading it again as an option. The next word
        // is taken as it stands, even with dashes in front: "--report --seed" names a report file
        // "--seed".
        const std::string& value = word.value ? *word.value : args[++i];
        // Sets the reason and gives back nullopt, so that each branch below can refuse its value
        // in one return statement.
        auto bad = [&](const std::string& what) {
            error = "bad value for " + arg + ": '" + Printable(value) + "' (" + what + ")";
            return std::nullopt;
        };
        if (NamesAFile(arg) && value.empty()) return bad("expected a name");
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
            // Zero frames are allowed here, while the frames of --shot and --lose-device count
            // from 1; with --frames=0 any shot is therefore refused at the end.
            if (!ParseWholeNumber(value, frames) || frames < 0)
                return bad("expected a frame count from 0 to 2147483647");
            options.frames = frames;
        } else if (arg == "--input") {
            options.inputFile = value;
        } else if (arg == "--shot") {
            // The first colon divides the value, so the file name may hold more of them:
            // "12:a:b.png" is frame 12 and file "a:b.png". A missing colon is tested before the
            // position is used to cut out the frame, and a colon at the very end means no file
            // name.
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
            if (!ParseWholeNumber(value, level) || level < 1 || level > LastLevel)
                return bad("expected a level from 1 to " + std::to_string(LastLevel));
            options.startLevel = level;
        } else if (arg == "--report") {
            options.reportFile = value;
        } else if (arg == "--set") {
            options.set = value;
        } else {  // --config-dir, the last name TakesValue knows
            options.configDir = value;
        }
    }
    // Done only after the loop, because --frames may come after the --shot it limits.
    if (!ShotsWithinRun(options, error)) return std::nullopt;
    return options;
}
