// The committed data files are exactly what the generators make.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace fs = std::filesystem;

namespace {

// Runs each generator program into an empty temporary directory and compares its files byte for
// byte with those in the source tree. A file that can't be opened reads as an empty string, which
// the test has to rule out before it compares.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Generator {
    const char* program;
    // Paths relative to both the generator's output directory and the source directory.
    std::vector<const char*> files;
};
void PrintTo(const Generator& c, std::ostream* os) { *os << fs::path(c.program).filename().string(); }

class GeneratedFiles : public testing::TestWithParam<Generator> {};

TEST_P(GeneratedFiles, MatchWhatIsCommitted) {
    const Generator& g = GetParam();
    // The process id and the program's name keep cases that run at the same time out of each
    // other's directories.
    const fs::path out = fs::temp_directory_path() / ("tetherlink-data-" + std::to_string(getpid()) + "-" +
                                                      fs::path(g.program).filename().string());
    // Clears what an earlier run may have left, as a stale file could otherwise pass for a fresh
    // one.
    fs::remove_all(out);
    // The quotes keep paths with spaces whole. A non-zero status ends the test here, before the
    // cleanup at its end.
    ASSERT_EQ(std::system((std::string("\"") + g.program + "\" \"" + out.string() + "\"").c_str()), 0);
    for (const char* file : g.files) {
        SCOPED_TRACE(file);
        const std::string made = ReadAll(out / file);
        // Without this, a file absent on both sides would compare equal, empty against empty.
        ASSERT_FALSE(made.empty());
        // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message, where
        // EXPECT_EQ would print both.
        EXPECT_TRUE(made == ReadAll(fs::path(TETHERLINK_SOURCE_DIR) / file))
            << "regenerate with: cmake --build build --target data";
    }
    fs::remove_all(out);
}

INSTANTIATE_TEST_SUITE_P(Data, GeneratedFiles,
                         testing::Values(Generator{TETHERLINK_ARTGEN,
                                                   {"images/units.png", "images/planets.png", "images/font.bmp",
                                                    "images/icon.png", "images/icons/tetherlink-16.png",
                                                    "images/icons/tetherlink-32.png", "images/icons/tetherlink-48.png",
                                                    "images/icons/tetherlink-64.png", "images/icons/tetherlink-128.png",
                                                    "images/icons/tetherlink-256.png", "images/icons/tetherlink.svg"}},
                                         Generator{
                                             TETHERLINK_SOUNDGEN,
                                             {"sounds/pickup-cable.wav", "sounds/cable-connect.wav",
                                              "sounds/cable-lost.wav", "sounds/leveldone.wav", "sounds/shiploop.wav"}},
                                         Generator{TETHERLINK_MUSICGEN, {"sounds/gameloop.ogg"}}),
                         PrintedName());

}  // namespace
