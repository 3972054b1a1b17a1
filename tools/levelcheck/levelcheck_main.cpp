// tetherlink-levelcheck FILE...: reports, as FILE:LINE: message, what the game would skip or
// get wrong in each level file. Exit 0 when all are clean, 1 with findings, 2 when a file
// cannot be read or the command line is wrong.
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "level_checks.h"
#include "platform/gnu_options.h"

namespace {

constexpr const char* Program = "tetherlink-levelcheck";

constexpr const char* Usage =
    "Usage: tetherlink-levelcheck [OPTION]... FILE...\n"
    "Report what the game would skip or get wrong in TETHERLINK level files, as FILE:LINE: message.\n"
    "\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "  --               end of options: every later word is a file\n"
    "\n"
    "Exit status: 0 when every level is clean, 1 with findings, 2 when a file cannot be read\n"
    "or the command line is wrong.\n";

// The files named on the command line, or the exit code when the program should end at once.
std::variant<std::vector<const char*>, int> ReadCommandLine(int argc, char** argv) {
    std::vector<const char*> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && IsOptionWord(arg)) {
            const OptionWord word = SplitOptionWord(arg);
            if (word.name != "--help" && word.name != "--version") return BadUsage(Program, UnrecognizedOption(arg));
            if (word.value) return BadUsage(Program, UnwantedValue(word.name));
            return word.name == "--help" ? PrintHelp(Usage) : PrintVersion(Program);
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.empty()) return BadUsage(Program, "no level file given");
    return files;
}

std::optional<std::string> ReadFile(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return std::nullopt;
    std::string text;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    bool failed = std::ferror(f) != 0;  // a directory, for one
    std::fclose(f);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const auto files = ReadCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&files)) return *exitCode;
    int status = 0;
    for (const char* file : std::get<std::vector<const char*>>(files)) {
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            std::fprintf(stderr, "%s: %s: cannot read the file\n", Program, file);
            status = 2;
            continue;
        }
        for (const Finding& f : CheckLevel(*text)) {
            std::printf("%s:%d: %s\n", file, f.line, f.message.c_str());
            if (status == 0) status = 1;
        }
    }
    return status;
}
