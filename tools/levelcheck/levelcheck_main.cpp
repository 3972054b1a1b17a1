// tetherlink-levelcheck FILE...: reports, as FILE:LINE: message, what the game would skip or
// get wrong in each level file. Exit 0 when all are clean, 1 with findings, 2 when a file
// cannot be read or is not one the game would read (not a regular file, or larger than 1 MB).
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "level_checks.h"
#include "platform/files.h"
#include "world/level_grammar.h"

namespace {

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
        return "larger than " + std::to_string(kLevelSizeLimit >> 20) +
               " MB, too large for a level: the game reads none of it";
    if (read == LevelRead::Unreadable) return "cannot read the file";
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::string text;
        if (const std::optional<std::string> failure = ReadFile(argv[i], text)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], failure->c_str());
            status = 2;
            continue;
        }
        for (const Finding& f : CheckLevel(text)) {
            std::printf("%s:%d: %s\n", argv[i], f.line, f.message.c_str());
            if (status == 0) status = 1;
        }
    }
    return status;
}
