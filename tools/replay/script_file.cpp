#include "tools/replay/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor whatever way the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

std::string TooLarge() { return "larger than " + std::to_string(kScriptSizeLimit >> 20) + " MB"; }

}  // namespace

std::optional<std::string> ReadScriptFile(const std::string& path, std::string& reason) {
    // O_NONBLOCK keeps the open from waiting on a FIFO; the checks are on what was opened.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status;
    if (file.fd < 0 || fstat(file.fd, &status) != 0) return reason = std::strerror(errno), std::nullopt;
    if (!S_ISREG(status.st_mode)) return reason = "not a regular file", std::nullopt;
    if (static_cast<unsigned long long>(status.st_size) > kScriptSizeLimit) return reason = TooLarge(), std::nullopt;
    std::string text;
    char chunk[65536];
    // A file may grow while it is read, and /proc files tell no size: the limit holds for what is read.
    while (text.size() <= kScriptSizeLimit) {
        const ssize_t count = read(file.fd, chunk, sizeof chunk);
        if (count == 0) return text;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return reason = std::strerror(errno), std::nullopt;
        text.append(chunk, static_cast<size_t>(count));
    }
    return reason = TooLarge(), std::nullopt;
}
