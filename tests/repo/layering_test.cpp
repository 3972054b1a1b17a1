// House rules that a reader of a change may miss: only platform/ talks to SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

TEST(Layering, GameCodeNeverIncludesSdl) {
    const std::regex sdlInclude(R"(#\s*include\s*[<"]SDL)");
    for (const char* folder : {"app", "render", "audio", "world", "units", "states"}) {
        const fs::path root = fs::path(TETHERLINK_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                EXPECT_FALSE(std::regex_search(line, sdlInclude)) << entry.path().string() << ":" << number;
        }
    }
}
