// The `tetherlink` command line, in the usual GNU form.
#include "app/command_line.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* Usage =
    "Usage: tetherlink [OPTION]...\n"
    "Fly cables between same-coloured planets.\n"
    "\n"
    "  --fullscreen     start in fullscreen\n"
    "  --windowed       start in a window\n"
    "  --no-autopause   do not pause when the window loses focus\n"
    "  --forget         start without saved settings and progress, and remove them\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n";

int BadOption(const char* option) {
    std::fprintf(stderr, "tetherlink: unrecognized option '%s'\nTry 'tetherlink --help' for more information.\n",
                 option);
    return 2;
}

}  // namespace

int ParseCommandLine(int argc, char** argv, CommandLine& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--help")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (!std::strcmp(arg, "--version")) {
            std::printf("tetherlink %s\n", TETHERLINK_VERSION);
            return 0;
        }
        if (!std::strcmp(arg, "--fullscreen")) {
            options.display = CommandLine::Display::Fullscreen;
        } else if (!std::strcmp(arg, "--windowed")) {
            options.display = CommandLine::Display::Windowed;
        } else if (!std::strcmp(arg, "--no-autopause")) {
            options.autopause = false;
        } else if (!std::strcmp(arg, "--forget")) {
            options.forget = true;
        } else {
            return BadOption(arg);
        }
    }
    return -1;
}
