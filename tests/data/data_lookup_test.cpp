// Which copy of a data file the game opens: TETHERLINK_DATA_DIR's before the working directory's,
// and a name found nowhere comes back as given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/host/files.h"
#include "tests/support/scratch_directory.h"

namespace fs = std::filesystem;
using testing_support::ScratchDirectory;

namespace {

// Checks which path DataFilePath returns when level1.txt exists both in the working directory and
// in a chosen folder. Each test sets the environment variable itself before the lookup, because
// the setting lasts for the whole process.
class DataLookup : public testing::Test {
protected:
    DataLookup() {
        fs::create_directories(chosen / "data");
        std::ofstream(scratch.path / "data/level1.txt") << "here";
        std::ofstream(chosen / "data/level1.txt") << "chosen";
    }
    ScratchDirectory scratch{"data"};
    // Built from scratch.path, so it must stay declared after scratch.
    const fs::path chosen = scratch.path / "chosen";
};

TEST_F(DataLookup, TheChosenFolderComesBeforeTheWorkingDirectory) {
    setenv("TETHERLINK_DATA_DIR", chosen.c_str(), 1);
    EXPECT_EQ(DataFilePath("data\\level1.txt"), (chosen / "data/level1.txt").string());
}

TEST_F(DataLookup, AFileTheChosenFolderLacksComesFromTheNextFolder) {
    setenv("TETHERLINK_DATA_DIR", chosen.c_str(), 1);
    // Written only to the working directory, so the lookup has to pass over the chosen folder.
    std::ofstream("data/level2.txt") << "here";
    EXPECT_EQ(DataFilePath("data/level2.txt"), "data/level2.txt");
}

TEST_F(DataLookup, AnEmptyChoiceIsNoChoice) {
    setenv("TETHERLINK_DATA_DIR", "", 1);
    // Taken as a folder, an empty value could turn the name into one under the root.
    EXPECT_EQ(DataFilePath("data/level1.txt"), "data/level1.txt");
}

TEST_F(DataLookup, ANameFoundNowhereIsReturnedAsGivenWithSlashes) {
    setenv("TETHERLINK_DATA_DIR", chosen.c_str(), 1);
    EXPECT_EQ(DataFilePath("images\\none.png"), "images/none.png");
}

}  // namespace
