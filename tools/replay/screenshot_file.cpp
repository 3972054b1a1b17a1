#include "tools/replay/screenshot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/d3d8/testing.h"

namespace {

// A hidden name beside the target, opened only if nothing has that name yet (not even a link). Not
// built from the target's name, which may already be as long as a name can be.
int CreateTemporary(const std::filesystem::path& target, std::string& temporary) {
    const std::string prefix = ".tetherlink-replay-" + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = (target.parent_path() / (prefix + "-" + std::to_string(attempt) + ".png.tmp")).string();
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string SaveScreenshot(IDirect3DDevice8* device, const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return "not a regular file";
    std::string temporary;
    const int fd = CreateTemporary(std::filesystem::absolute(path), temporary);
    if (fd < 0) return std::strerror(errno);
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        const std::string reason = std::strerror(errno);
        close(fd);
        unlink(temporary.c_str());
        return reason;
    }
    errno = 0;
    bool written = D3D8_WriteBackBufferPng(device, file);
    std::string reason = errno ? std::strerror(errno) : "the picture could not be made";
    if (std::fclose(file) != 0 && written) {
        written = false;
        reason = std::strerror(errno);
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return "";
    if (written) reason = std::strerror(errno);
    unlink(temporary.c_str());
    return reason;
}
