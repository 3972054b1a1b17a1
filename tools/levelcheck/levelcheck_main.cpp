// tetherlink-levelcheck FILE...: reports, as FILE:LINE: message, what the game would skip or
// get wrong in each level file. Exit 0 when all are clean, 1 with findings, 2 when a file
// cannot be read.
#include <cstdio>
#include <optional>
#include <string>

#include "level_checks.h"

namespace {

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
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::optional<std::string> text = ReadFile(argv[i]);
        if (!text) {
            std::fprintf(stderr, "%s: cannot read the file\n", argv[i]);
            status = 2;
            continue;
        }
        for (const Finding& f : CheckLevel(*text)) {
            std::printf("%s:%d: %s\n", argv[i], f.line, f.message.c_str());
            if (status == 0) status = 1;
        }
    }
    return status;
}
