// Test helper: puts what a hostile data folder may hold in place of a file.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// `kind` is "zero" or "urandom" (a symlink to that device), "fifo", "folder", or "huge": a regular
// level past the 1 MB cap whose planets lie after the first megabyte. False when it cannot be made.
inline bool MakeSpecialFile(const std::filesystem::path& file, const std::string& kind) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (kind == "zero" || kind == "urandom") {
        std::filesystem::create_symlink("/dev/" + kind, file, ignored);
        return !ignored;
    }
    if (kind == "fifo") return mkfifo(file.c_str(), 0600) == 0;
    if (kind == "folder") return std::filesystem::create_directory(file, ignored);
    std::ofstream out(file, std::ios::binary);
    const std::string comment = "# " + std::string(1000, '-') + "\n";
    for (int i = 0; i < 1100; ++i) out << comment;
    out << "Planet=200,300,0\nPlanet=800,300,0\nPlayer=200,420\n";
    return static_cast<bool>(out);
}

}  // namespace testing_support
