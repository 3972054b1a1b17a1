/*
 * Builds the ordered folder list afresh on each call, from the environment, the empty path and the
 * executable's own location, which is resolved only once.
 */
#include "platform/host/data_folders.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

std::filesystem::path ExecutableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminator, so the returned length bounds the string.
    if (length <= 0) return {};
    return std::filesystem::path(std::string(buffer, static_cast<size_t>(length))).parent_path();
}

}  // namespace

std::vector<std::filesystem::path> DataFolders() {
    std::vector<std::filesystem::path> folders;
    // Read on every lookup: a packager's or level maker's folder comes first from the start.
    const char* chosen = std::getenv("TETHERLINK_DATA_DIR");
    if (chosen && *chosen) folders.emplace_back(chosen);
    folders.emplace_back();
    static const std::filesystem::path exeDir = ExecutableDirectory();
    if (!exeDir.empty()) {
        folders.push_back(exeDir);
        // With ../share/tetherlink/, /usr/bin becomes /usr/share/tetherlink/.
        folders.push_back((exeDir / TETHERLINK_DATA_FROM_BINDIR).lexically_normal());
    }
    return folders;
}
