// Reading an input script: only a regular file of a sane size is one. A device such as /dev/zero
// never ends, a FIFO may never be written, and a folder or a file that fails part-way is no script.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Far beyond any script a person or a generator writes; the parsed events take several times this.
constexpr size_t kScriptSizeLimit = size_t{64} << 20;

// The file's text; nothing when it cannot be a script, with the reason in `reason` ("not a regular
// file", "larger than 64 MB", or the system's).
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& reason);
