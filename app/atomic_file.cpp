/*
 * Replaces a small file by way of a temporary and a rename, clears away temporaries of dead
 * processes and locks a folder. A write passes through CreateExclusively, WriteAll, fsync, close
 * and rename, and a failure in any step after creation removes the temporary. The process id in
 * the temporary's name is what RemoveStaleTemporaries reads back. Writing takes no lock itself: a
 * caller that reads, merges and writes holds a FolderLock around the whole sequence.
 */
#include "app/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        // write may take only part: if 6 of 10 bytes go out, the next turn offers the last 4. A
        // return of 0 counts as failure, so the loop cannot spin.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Created exclusively and without following a link: a link planted at the name is removed (only
// the link), never written through.
int CreateExclusively(const fs::path& temporary) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
        if (unlink(temporary.c_str()) != 0) return -1;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

fs::path TemporaryFileFor(const fs::path& file, long pid) { return file.string() + ".tmp" + std::to_string(pid); }

std::error_code WriteFileAtomically(const fs::path& file, const std::string& text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;
    const fs::path temporary = TemporaryFileFor(file, getpid());
    const int fd = CreateExclusively(temporary);
    if (fd < 0) return LastError();
    const bool written = WriteAll(fd, text) && fsync(fd) == 0;
    // errno is read before close, which could overwrite it.
    error = written ? std::error_code() : LastError();
    if (close(fd) != 0 && !error) error = LastError();
    if (!error && rename(temporary.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // Makes the rename itself last through a power cut; a failure here is not reported, as the new
    // file is already in place.
    SyncFolder(file.parent_path());
    return {};
}

void RemoveStaleTemporaries(const fs::path& file) {
    std::error_code error;
    const std::string prefix = file.filename().string() + ".tmp";
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        long pid = 0;
        const char* digits = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        const auto [stop, parsed] = std::from_chars(digits, end, pid);
        // The whole rest of the name must be a positive number: ".tmp123" gives 123, while
        // ".tmp12x" is passed over. Zero and negative ids would make kill address process groups.
        if (parsed != std::errc() || stop != end || digits == end || pid <= 0) continue;
        // Signal 0 only asks whether the process exists. Any error but ESRCH, such as EPERM for
        // another user's process, leaves the file alone.
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) unlink(entry.path().c_str());
    }
}

FolderLock::FolderLock(const fs::path& folder)
    : fd(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd < 0) return;
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
    if (fd >= 0) close(fd);
}
