// Writing a small file whole or not at all, safely in a folder others may write to.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// Writes `text` to a temporary file beside `file` (created exclusively, never through a link),
// syncs it, renames it over `file` and syncs the folder. On failure the temporary is gone, the old
// file is untouched, and the error says why.
std::error_code WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

// The name WriteFileAtomically gives its temporary for `file` in process `pid`.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file, long pid);

// Removes temporaries of `file` left by processes that no longer run (killed mid-write).
void RemoveStaleTemporaries(const std::filesystem::path& file);

// Holds an exclusive lock on a folder for the object's life, so that two games reading, merging
// and writing the same file take turns. Holds nothing when the folder cannot be opened.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd;
};
