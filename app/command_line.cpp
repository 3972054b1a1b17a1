// The `tetherlink` command line, in the usual GNU form.
#include "app/command_line.h"

#include <string>

#include "platform/host/gnu_options.h"

namespace {

constexpr const char* Program = "tetherlink";

constexpr const char* Usage =
    "Usage: tetherlink [OPTION]... [LEVELS]\n"
    "Fly cables between same-coloured planets; LEVELS is a level set's folder or a level file to play.\n"
    "\n"
    "  --fullscreen     start in fullscreen\n"
    "  --windowed       start in a window\n"
    "  --no-autopause   do not pause when the window loses focus\n"
    "  --forget         start without saved settings, progress, records and runs; remove them\n"
    "  --classic        play the game exactly as first made: none of the later comforts\n"
    "  --watch=RUNFILE  play a recorded run back in real time, then go to the title\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "The keys, the data lookup and the saved files are described in tetherlink(6).\n";

// Applies one of the game's flags; false when the name is none of them.
bool ApplyFlag(const std::string& name, CommandLine& options) {
    if (name == "--fullscreen") {
        options.display = CommandLine::Display::Fullscreen;
    } else if (name == "--windowed") {
        options.display = CommandLine::Display::Windowed;
    } else if (name == "--no-autopause") {
        options.autopause = false;
    } else if (name == "--forget") {
        options.forget = true;
    } else if (name == "--classic") {
        options.classic = true;
    } else {
        return false;
    }
    return true;
}

// The levels word, unless one was given already (or it is empty).
bool TakeLevels(const char* word, CommandLine& options) {
    if (!options.levels.empty() || word[0] == '\0') return false;
    options.levels = word;
    return true;
}

}  // namespace

int ParseCommandLine(int argc, char** argv, CommandLine& options) {
    for (int i = 1; i < argc; ++i) {
        // The one word besides the options is the levels to play; after "--" it may be all that follows.
        if (EndsOptions(argv[i])) {
            if (i + 1 < argc && !TakeLevels(argv[i + 1], options))
                return BadUsage(Program, Usage, UnexpectedArgument(argv[i + 1]));
            return i + 2 < argc ? BadUsage(Program, Usage, UnexpectedArgument(argv[i + 2])) : -1;
        }
        const OptionWord word = SplitOptionWord(argv[i]);
        const bool help = word.name == "--help", version = word.name == "--version";
        if (!IsOptionWord(word.name)) {
            if (!TakeLevels(argv[i], options)) return BadUsage(Program, Usage, UnexpectedArgument(argv[i]));
            continue;
        }
        if (word.name == "--watch") {
            if (!word.value && i + 1 >= argc) return BadUsage(Program, Usage, MissingValue(word.name));
            options.watch = word.value ? *word.value : argv[++i];
            if (options.watch.empty()) return BadUsage(Program, Usage, MissingValue(word.name));
            continue;
        }
        if (!help && !version && !ApplyFlag(word.name, options))
            return BadUsage(Program, Usage, UnrecognizedOption(argv[i]));
        // None of the game's options takes a value.
        if (word.value) return BadUsage(Program, Usage, UnwantedValue(word.name));
        if (help) return PrintHelp(Program, Usage);
        if (version) return PrintVersion(Program);
    }
    return -1;
}
