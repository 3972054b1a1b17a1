// Data file lookup: the first data folder that has the file.
#include "platform/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>

#include "platform/host/data_folders.h"
#include "platform/host/harness.h"
#include "platform/host/missing_data.h"

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::string> levelFiles;

// The number N of "data/levelN.txt", or 0 for any other name.
int LevelNumber(const std::string& relative) {
    int number = 0, end = 0;
    if (std::sscanf(relative.c_str(), "data/level%d.txt%n", &number, &end) != 1) return 0;
    return end == static_cast<int>(relative.size()) && number > 0 ? number : 0;
}

}  // namespace

void UseLevelFiles(const std::vector<std::string>& files) { levelFiles = files; }

std::string DataFilePath(const char* name) {
    std::string relative = name ? name : "";
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (relative.empty() || relative.front() == '/') return relative;
    if (!levelFiles.empty()) {
        if (const int number = LevelNumber(relative))
            return number <= static_cast<int>(levelFiles.size()) ? levelFiles[number - 1] : std::string();
    }
    for (const std::filesystem::path& folder : DataFolders()) {
        const std::filesystem::path candidate = folder / relative;
        if (IsFile(candidate)) return candidate.string();
    }
    NoteMissingDataFile(relative);
    return relative;
}

namespace {

// Set by a test while the music thread may be opening its file.
std::atomic<bool> pipesAllowed = false;

}  // namespace

void HarnessAllowPipesAsDataFiles(bool allowed) { pipesAllowed = allowed; }

// O_NONBLOCK keeps the open itself from waiting on a FIFO; the check is on what was opened, so a
// name swapped after the lookup cannot slip past it.
FILE* OpenRegularFile(const std::string& path, const char* mode) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | (pipesAllowed ? 0 : O_NONBLOCK));
    if (fd < 0) return nullptr;
    struct stat status;
    const bool accepted =
        fstat(fd, &status) == 0 && (S_ISREG(status.st_mode) || (pipesAllowed && S_ISFIFO(status.st_mode)));
    if (!accepted || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, mode);
    if (!file) close(fd);
    return file;
}

FILE* OpenDataFile(const char* name, const char* mode) { return OpenRegularFile(DataFilePath(name), mode); }
