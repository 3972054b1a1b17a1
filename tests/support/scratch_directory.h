// Test helper: a fresh directory made the working directory for the object's life, with the
// data folders a test asks for.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace testing_support {

class ScratchDirectory {
public:
    explicit ScratchDirectory(std::initializer_list<const char*> folders = {})
        : previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tetherlink-test-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::current_path(path);
        for (const char* folder : folders) std::filesystem::create_directories(folder);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path path;

private:
    std::filesystem::path previous;
};

}  // namespace testing_support
