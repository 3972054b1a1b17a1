// The installed game: every file in its place, and the programs find the shipped data from anywhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <sstream>

#include "tests/install/install_fixture.h"
#include "tests/support/replay_runner.h"

namespace fs = std::filesystem;

namespace {

const fs::path SourceDir = TETHERLINK_SOURCE_DIR;

TEST_F(InstallTest, ReplayFromTheRootDirectoryPlaysTheShippedLevelOne) {
    const fs::path level1 = Installed().Share() / "data" / "level1.txt";
    // Until the game's own levels are in the tree, a test level stands in for the shipped one.
    if (!fs::exists(SourceDir / "data" / "level1.txt")) {
        // copy_file doesn't create folders, so the parent has to exist first. The copy goes into
        // the temporary prefix and leaves the source tree alone.
        fs::create_directories(level1.parent_path());
        fs::copy_file(SourceDir / "tests/e2e/levels/level1.txt", level1, fs::copy_options::overwrite_existing);
    }
    const fs::path script = Prefix() / "script.txt";
    const fs::path report = Prefix() / "report.jsonl";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program opens it.
    std::ofstream(script) << "1 char p\n";

    const int exitCode =
        RunProgram("/", (Prefix() / "bin" / "tetherlink-replay").string(),
                   {"--input", script.string(), "--frames", "5", "--report", report.string()}, Prefix() / "output.txt");
    ASSERT_EQ(exitCode, 0) << ReadFile(Prefix() / "output.txt");

    std::istringstream lines(ReadFile(report));
    std::string last;
    // Keeps the last line that isn't empty, which for a run of 5 frames has to be the record of
    // frame 5.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    ASSERT_FALSE(last.empty()) << "no report written";
    const ReportLine frame = ParseReportLine(last);
    EXPECT_EQ(frame["frame"], "5");
    EXPECT_EQ(frame["state"], "game");
    EXPECT_EQ(frame.Int("level"), 1);
    EXPECT_GT(frame.Int("planets"), 0) << last;
}

TEST_F(InstallTest, EveryShippedDataFileIsInstalledUnchanged) {
    std::vector<fs::path> shipped;
    for (const char* folder : {"data", "images", "sounds"}) {
        // A folder absent from the source tree is skipped, but the list as a whole must not end up
        // empty, or the comparison below would pass without comparing a file.
        if (!fs::exists(SourceDir / folder)) continue;
        for (const auto& entry : fs::directory_iterator(SourceDir / folder)) {
            const bool level = entry.path().extension() == ".txt";
            // From data only .txt files count, while images and sounds count whatever their
            // extension. The std::string makes this a comparison of text and not of pointers. The
            // iterator doesn't descend, so files in images/icons are not collected here.
            if (entry.is_regular_file() && (folder != std::string("data") || level))
                shipped.push_back(fs::relative(entry.path(), SourceDir));
        }
    }
    ASSERT_FALSE(shipped.empty());
    for (const fs::path& file : shipped) {
        const fs::path installed = Installed().Share() / file;
        // Stops at the first file that is missing, since ReadFile would return an empty string for
        // it and hide the cause; differing contents are reported file by file.
        ASSERT_TRUE(fs::is_regular_file(installed)) << file << " is not installed";
        EXPECT_EQ(ReadFile(installed), ReadFile(SourceDir / file)) << file << " differs";
    }
}

struct InstalledFile {
    const char* path;    // under the prefix
    std::string source;  // under the source tree: the installed file is a copy of it; empty for built programs
    // gtest finds PrintTo by argument lookup and shows the path in its messages instead of the raw
    // bytes of the struct.
    friend void PrintTo(const InstalledFile& file, std::ostream* out) { *out << file.path; }
};

class InstalledFileTest : public InstallTest, public testing::WithParamInterface<InstalledFile> {};

TEST_P(InstalledFileTest, IsInPlace) {
    const fs::path installed = Prefix() / GetParam().path;
    ASSERT_TRUE(fs::is_regular_file(installed)) << installed;
    // A built program has no counterpart in the source tree to compare with, so its execute
    // permission is checked instead; other files must match their source byte for byte.
    if (GetParam().source.empty()) {
        EXPECT_EQ(access(installed.c_str(), X_OK), 0) << installed << " is not executable";
    } else {
        EXPECT_EQ(ReadFile(installed), ReadFile(SourceDir / GetParam().source));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Installed, InstalledFileTest,
    testing::Values(
        InstalledFile{"bin/tetherlink", ""}, InstalledFile{"bin/tetherlink-levelcheck", ""},
        InstalledFile{"bin/tetherlink-replay", ""},
        InstalledFile{"share/applications/org.tetherlink.Tetherlink.desktop", "dist/org.tetherlink.Tetherlink.desktop"},
        InstalledFile{"share/metainfo/org.tetherlink.Tetherlink.metainfo.xml",
                      "dist/org.tetherlink.Tetherlink.metainfo.xml"},
        InstalledFile{"share/man/man6/tetherlink.6", "dist/man/tetherlink.6"},
        InstalledFile{"share/man/man6/tetherlink-levelcheck.6", "dist/man/tetherlink-levelcheck.6"},
        InstalledFile{"share/man/man6/tetherlink-replay.6", "dist/man/tetherlink-replay.6"},
        InstalledFile{"share/icons/hicolor/scalable/apps/org.tetherlink.Tetherlink.svg", "images/icons/tetherlink.svg"},
        InstalledFile{"share/doc/tetherlink/LICENSE", "LICENSE"}),
    [](const testing::TestParamInfo<InstalledFile>& info) {
        // gtest accepts only letters, digits and underscores here, so "bin/tetherlink-replay"
        // becomes "bin_tetherlink_replay". Names must also be unique: two paths that differ only
        // in punctuation would clash. The cast is needed because isalnum is undefined for a
        // negative char.
        std::string name = info.param.path;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Width and height from a PNG's header chunk; {0, 0} when the file is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    // The header is 8 signature bytes, a 4-byte chunk length, "IHDR", then width at 16 and height
    // at 20, so 24 bytes have to be there before they are read.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        // The most significant byte comes first: 00 00 01 00 gives 256. Without the cast a byte of
        // 0x80 or more could be sign-extended and overwrite the higher bits.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

class InstalledIconTest : public InstallTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(InstalledIconTest, IsAPngOfItsSize) {
    const uint32_t size = GetParam();
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = Prefix() / "share/icons/hicolor" / folder / "apps/org.tetherlink.Tetherlink.png";
    ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
    // A file that is no PNG gives {0, 0} and fails here too, as no size in the list is 0.
    EXPECT_EQ(PngSize(ReadFile(icon)), std::make_pair(size, size));
}

INSTANTIATE_TEST_SUITE_P(Hicolor, InstalledIconTest, testing::Values(16u, 32u, 48u, 64u, 128u, 256u),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                             return "Size" + std::to_string(info.param);
                         });

}  // namespace
