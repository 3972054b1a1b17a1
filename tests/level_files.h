// Test support: a scratch working directory with a data/ folder, for level files written by the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class ScratchLevelDir {
public:
    ScratchLevelDir() {
        char pattern[] = "/tmp/tetherlink-levels-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::create_directory(dir / "data");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    ~ScratchLevelDir() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    ScratchLevelDir(const ScratchLevelDir&) = delete;
    ScratchLevelDir& operator=(const ScratchLevelDir&) = delete;

    // Writes the bytes as they stand (no line-end translation) to data/level<number>.txt.
    void Write(int number, const std::string& bytes) const {
        std::ofstream(dir / "data" / ("level" + std::to_string(number) + ".txt"), std::ios::binary) << bytes;
    }

private:
    std::filesystem::path dir;
    std::filesystem::path previous;
};
