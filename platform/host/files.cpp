// Data file lookup: the first data folder that has the file.
#include "platform/host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "platform/host/data_folders.h"
#include "platform/host/harness.h"
#include "platform/host/missing_data.h"

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string DataFilePath(const char* name) {
    std::string relative = name ? name : "";
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (relative.empty() || relative.front() == '/') return relative;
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
