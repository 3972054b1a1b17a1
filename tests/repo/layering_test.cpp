// House rules that a reader of a change may miss: only platform/ talks to SDL and to emscripten.
// The build already refuses <SDL.h> and internal platform headers in game code (see the probes in
// setup.cmake); this still catches <SDL2/SDL.h>, which the system include folder would serve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(Layering, GameCodeNeverIncludesSdlOrEmscripten) {
    for (const char* folder : {"app", "render", "audio", "world", "units", "states", "autopilot", "levelcheck"}) {
        const fs::path root = fs::path(TETHERLINK_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const size_t include = line.find("include");
                const bool platform = line.find('#') != std::string::npos && include != std::string::npos &&
                                      (line.find("<SDL", include) != std::string::npos ||
                                       line.find("\"SDL", include) != std::string::npos ||
                                       line.find("<emscripten", include) != std::string::npos);
                EXPECT_FALSE(platform) << entry.path().string() << ":" << number;
            }
        }
    }
}
