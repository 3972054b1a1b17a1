// Test support: a scratch working directory with a data/ folder, for level files written by the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_directory.h"

class ScratchLevelDir {
public:
    // Writes the bytes as they stand (no line-end translation) to data/level<number>.txt.
    void Write(int number, const std::string& bytes) const {
        std::ofstream(scratch.path / "data" / ("level" + std::to_string(number) + ".txt"), std::ios::binary) << bytes;
    }

private:
    testing_support::ScratchDirectory scratch{"data"};
};
