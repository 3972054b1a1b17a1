// tetherlink-levelcheck FILE...: reports, as FILE:LINE: message, what the game would skip or
// get wrong in each level file. Exit 0 when all are clean, 1 with findings, 2 when a file
// cannot be read or is not one the game would read (not a regular file, or larger than 1 MB),
// when the output cannot be written, or when the command line is wrong.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "levelcheck/level_checks.h"
#include "platform/host/files.h"
#include "platform/host/gnu_options.h"
#include "world/level_grammar.h"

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
    "(or is no regular file, or is larger than 1 MB), the output cannot be written or the\n"
    "command line is wrong.\n";

// The files named on the command line, or the exit code when the program should end at once.
std::variant<std::vector<const char*>, int> ReadCommandLine(int argc, char** argv) {
    std::vector<const char*> files;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && EndsOptions(arg)) {
            options = false;
        } else if (options && IsOptionWord(arg)) {
            const OptionWord word = SplitOptionWord(arg);
            if (word.name != "--help" && word.name != "--version")
                return BadUsage(Program, Usage, UnrecognizedOption(arg));
            if (word.value) return BadUsage(Program, Usage, UnwantedValue(word.name));
            const int printed = word.name == "--help" ? PrintHelp(Program, Usage) : PrintVersion(Program);
            // Here 1 means findings: output that went nowhere is trouble, as for the findings.
            return printed == 0 ? 0 : 2;
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.empty()) return BadUsage(Program, Usage, "no level file given");
    return files;
}

// Why a file cannot be checked, or nothing when `text` holds it.
std::optional<std::string> ReadFile(const char* path, std::string& text) {
    FILE* f = OpenRegularFile(path, "rb");
    std::error_code error;
    if (!f && std::filesystem::exists(path, error))
        return "not a regular file (a pipe, a device or a folder): the game treats it as missing";
    if (!f) return "cannot read the file";
    const LevelRead read = ReadLevelText(f, text);
    std::fclose(f);
    if (read == LevelRead::TooLarge)
        return "larger than " + std::to_string(LevelSizeLimit >> 20) +
               " MB, too large for a level: the game reads none of it";
    if (read == LevelRead::Unreadable) return "cannot read the file";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const auto files = ReadCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&files)) return *exitCode;
    int status = 0;
    for (const char* file : std::get<std::vector<const char*>>(files)) {
        std::string text;
        if (const std::optional<std::string> failure = ReadFile(file, text)) {
            std::fprintf(stderr, "%s: %s\n", Printable(file).c_str(), failure->c_str());
            status = 2;
            continue;
        }
        // The findings quote keys and values as the file holds them.
        for (const Finding& f : CheckLevel(text)) {
            std::printf("%s:%d: %s\n", Printable(file).c_str(), f.line, Printable(f.message).c_str());
            if (status == 0) status = 1;
        }
    }
    return StandardOutputWritten(Program) ? status : 2;
}
