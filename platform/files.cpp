// Data file lookup: the first data folder that has the file.
#include "platform/files.h"

#include <algorithm>
#include <filesystem>

#include "platform/data_folders.h"
#include "platform/missing_data.h"

namespace {

// Taking the error through an error_code keeps an absent or unreadable path from throwing; it
// counts as no file, and the lookup moves on to the next folder.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string DataFilePath(const char* name) {
    std::string relative = name ? name : "";
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // A null, empty or absolute name returns before the search, so it is never noted as missing.
    if (relative.empty() || relative.front() == '/') return relative;
    for (const std::filesystem::path& folder : DataFolders()) {
        const std::filesystem::path candidate = folder / relative;
        if (IsFile(candidate)) return candidate.string();
    }
    NoteMissingDataFile(relative);
    return relative;
}

FILE* OpenDataFile(const char* name, const char* mode) { return std::fopen(DataFilePath(name).c_str(), mode); }
